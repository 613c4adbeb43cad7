#include "generation.h"
#include "keyform_motion.h"
#include "share_out.h"

#include <algorithm>
#include <string>

namespace ModelGenerator {
namespace {

enum class DeformerKind { Warp, Rotation };

// The kinds of deformer on each level of the tree, from the root down. Deeper levels
// hold more deformers (in the ratio 1 : 2 : 3 ...), and the kinds alternate within a
// level so that both kinds find parents of both kinds.
std::vector<std::vector<DeformerKind>> levelPlan(const GeneratorParameters& counts)
{
    std::vector<float> levelWeights;
    for (int level = 0; level < counts.deformerLevels; ++level)
        levelWeights.push_back(float(level + 1));
    const std::vector<int> warps = shareOut(counts.warpDeformers, levelWeights);
    const std::vector<int> rotations = shareOut(counts.rotationDeformers, levelWeights);

    std::vector<std::vector<DeformerKind>> plan(levelWeights.size());
    for (std::size_t level = 0; level < plan.size(); ++level) {
        for (int k = 0; k < std::max(warps[level], rotations[level]); ++k) {
            if (k < warps[level])
                plan[level].push_back(DeformerKind::Warp);
            if (k < rotations[level])
                plan[level].push_back(DeformerKind::Rotation);
        }
    }
    return plan;
}

// A grid over a large part of its parent's space that slides, leans and squashes
// along each binding.
Moc3Writer::WarpDeformer warpShape(Generation& generation, const Frame& region, const Moc3Writer::BindingList& bindings,
                                   bool quadInterpolation)
{
    const GeneratorParameters& counts = generation.counts;
    Moc3Writer::WarpDeformer warp;
    warp.rows = counts.warpRows;
    warp.columns = counts.warpColumns;
    warp.quadInterpolation = quadInterpolation;
    const Point reach = {region.size().x * 0.12f, region.size().y * 0.12f};
    const std::vector<AxisMotion> motions = randomMotions(bindings.size(), reach, generation.random);
    for (const KeyformSteps& steps : keyformSteps(bindings)) {
        Moc3Writer::WarpKeyform keyform;
        for (int row = 0; row <= warp.rows; ++row) {
            for (int column = 0; column <= warp.columns; ++column) {
                const Point normalised = {float(column) / float(warp.columns), float(row) / float(warp.rows)};
                keyform.grid.push_back(moved(region.at(normalised), normalised, motions, steps));
            }
        }
        warp.keyforms.push_back(keyform);
    }
    return warp;
}

// A joint in the middle of its region that turns (by up to 20 degrees per binding),
// drifts a little and grows or shrinks slightly.
Moc3Writer::RotationDeformer rotationShape(Generation& generation, const Frame& region,
                                           const Moc3Writer::BindingList& bindings)
{
    RandomSource& random = generation.random;
    const Point centre = {0.5f, 0.5f};
    const Point reach = {region.size().x * 0.08f, region.size().y * 0.08f};
    const std::vector<AxisMotion> drifts = randomMotions(bindings.size(), reach, random);
    std::vector<float> turns;
    std::vector<float> growths;
    for (std::size_t axis = 0; axis < bindings.size(); ++axis) {
        turns.push_back(random.uniform(5.0f, 20.0f) * (random.chance(0.5f) ? -1.0f : 1.0f));
        growths.push_back(random.uniform(-0.08f, 0.08f));
    }

    Moc3Writer::RotationDeformer rotation;
    for (const KeyformSteps& steps : keyformSteps(bindings)) {
        Moc3Writer::RotationKeyform keyform;
        const Point origin = moved(region.at(centre), centre, drifts, steps);
        keyform.originX = origin.x;
        keyform.originY = origin.y;
        for (std::size_t axis = 0; axis < steps.size(); ++axis) {
            keyform.angle += steps[axis] * turns[axis];
            keyform.scale += steps[axis] * growths[axis];
        }
        rotation.keyforms.push_back(keyform);
    }
    return rotation;
}

Moc3Writer::Deformer makeDeformer(Generation& generation, DeformerKind kind, int parentDeformer)
{
    const int index = int(generation.model.deformers.size());
    const GeneratorParameters& counts = generation.counts;
    const Frame& parentSpace = interiorOf(generation, parentDeformer);

    Moc3Writer::Deformer deformer;
    deformer.parentPart = generation.random.below(counts.parts);
    deformer.parentDeformer = parentDeformer;
    if (kind == DeformerKind::Warp) {
        const Frame region = regionIn(parentSpace, 0.45f, 0.8f, generation.random);
        deformer.id = "Warp" + std::to_string(index);
        deformer.bindings = pickBindings(generation, counts.warpBindings);
        deformer.shape = warpShape(generation, region, deformer.bindings, index % 2 == 1);
        generation.deformerInteriors.push_back(warpInterior(region));
    } else {
        const Frame region = regionIn(parentSpace, 0.3f, 0.6f, generation.random);
        deformer.id = "Rotation" + std::to_string(index);
        deformer.bindings = pickBindings(generation, 1 + generation.random.below(2));
        deformer.shape = rotationShape(generation, region, deformer.bindings);
        generation.deformerInteriors.push_back(rotationInterior(region));
    }
    return deformer;
}

} // namespace

// Level by level, so that parents come before their children. The deformers of a
// level take the deformers of the level above as parents in turn, each pass over
// that level starting one place later, so that children of alternating kinds meet
// parents of both kinds.
void addDeformers(Generation& generation)
{
    std::vector<int> levelAbove;
    for (const std::vector<DeformerKind>& level : levelPlan(generation.counts)) {
        std::vector<int> thisLevel;
        for (std::size_t k = 0; k < level.size(); ++k) {
            const std::size_t parents = levelAbove.size();
            const int parent = parents == 0 ? -1 : levelAbove[(k + k / parents) % parents];
            thisLevel.push_back(int(generation.model.deformers.size()));
            generation.model.deformers.push_back(makeDeformer(generation, level[k], parent));
        }
        if (!thisLevel.empty())
            levelAbove = thisLevel;
    }
}

const Frame& interiorOf(const Generation& generation, int parentDeformer)
{
    return parentDeformer < 0 ? generation.canvas : generation.deformerInteriors[std::size_t(parentDeformer)];
}

} // namespace ModelGenerator
