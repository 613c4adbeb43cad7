/*
 * Turns the state of the binding lists into current values for parts, deformers, art meshes and
 * glues. A stage works out whether an object is enabled, copies keyform values into slots when the
 * object's list reports a change, then blends those slots by the list's weights. Parts must run
 * first, then deformers, then art meshes, since later stages read the enabled flags left by
 * earlier ones; glues use no such flag. Results stay in the instance, where warp grids and
 * rotation values are still relative to the parent deformer.
 */
#include "blend_stages.h"

#include "keyform_blend.h"
#include "log.h"

#include <cstdint>
#include <limits>

namespace Pelora::Mirell::Core {
namespace {

// Decides whether an object takes over its binding list's new combinations. When
// it does, `gather(q, keyform)` re-reads the values of combination q if the
// offsets changed, and the list's weights replace the object's.
template <typename Gather>
void gatherCombinations(const BindingListState& list, std::int32_t keyformBegin, Combinations& combinations,
                        float* weights, Gather&& gather)
{
    // An out-of-range list leaves the slots as they were. The callers with enabled flags disable
    // the object in that case, so its old slots are not blended.
    if (list.outOfRange || (!list.offsetsChanged && !list.weightsChanged))
        return;
    // A new number of combinations always brings new keyforms; only a binding claimed
    // by two parameters could report that as a change of weights alone.
    const bool regather = list.offsetsChanged || combinations.count != list.combinationCount;
    combinations.count = list.combinationCount;
    // Objects of a family share one slot array, and this one owns the run from `begin`. With
    // keyformBegin 40 and offsets 0, 1, 3, 4, keyforms 40, 41, 43 and 44 land in slots begin to
    // begin + 3.
    const std::int32_t begin = combinations.begin;
    if (regather) {
        for (std::int32_t q = 0; q < list.combinationCount; ++q)
            gather(begin + q, keyformBegin + list.offsets[q]);
    }
    if (list.weightsChanged) {
        for (std::int32_t q = 0; q < list.combinationCount; ++q)
            weights[begin + q] = list.weights[q];
    }
}

// Draw orders blend to a float and are taken as ints, nudged past rounding noise.
// Values no int can hold saturate (NaN counts as 0) instead of being undefined.
std::int32_t toDrawOrder(float blended)
{
    // The cast below truncates, so 499.9995 would become 499 without the nudge; with it the result
    // is 500, while 499.5 still gives 499.
    const float nudged = blended + 0.001f;
    // NaN is the one value unequal to itself. It fails both range tests below as well, so it has
    // to be caught before the cast.
    if (!(nudged == nudged))
        return 0;
    // The bound is 2^31 because a float cannot hold 2^31 - 1. The next float below it is
    // 2147483520, which fits an int.
    if (nudged >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (nudged <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(nudged);
}

// The parent's flag must already be final, so within one family a parent has to come before its
// children in index order. The -1 test stands first to keep a root from indexing the array.
bool parentEnabled(std::int32_t parent, const std::int32_t* enabled)
{
    return parent == -1 || enabled[parent] != 0;
}

// `positionBegin` is added before the cast, so it counts elements of `positions`, not points. The
// result points into the keyform data; nothing is copied.
const mrlXY* keyformPoints(const KeyformSections& keyforms, std::int32_t positionBegin)
{
    return reinterpret_cast<const mrlXY*>(keyforms.positions + positionBegin);
}

} // namespace

void clampPartOpacities(Instance& instance)
{
    float* opacities = instance.parts.ownOpacities;
    for (int i = 0; i < instance.counts.parts; ++i) {
        const float value = opacities[i];
        // The comparisons are arranged so that NaN fails both and ends as 0. So 1.5 becomes 1,
        // -0.2 becomes 0, and 0.4 is kept.
        opacities[i] = value > 1.0f ? 1.0f : (value >= 0.0f ? value : 0.0f);
    }
}

// One forward pass is enough to disable a whole subtree: a child reads the flag its parent
// received earlier in the same loop.
void updateParts(Instance& instance)
{
    PartArrays& parts = instance.parts;
    const KeyformSections& keyforms = instance.keyforms;
    for (int i = 0; i < instance.counts.parts; ++i) {
        const BindingListState& list = instance.bindingLists[parts.bindingLists[i]];
        const PartRecord& record = parts.records[i];
        parts.enabled[i] =
            record.enabledFlag != 0 && parentEnabled(record.parentPart, parts.enabled) && !list.outOfRange;
        // Gathering does not depend on the enabled flag. A change the list reports while the part
        // is disabled is still taken over, so the slots are current when the part is enabled
        // again.
        gatherCombinations(list, parts.keyformBegins[i], parts.combinations[i], parts.weights,
                           [&](std::int32_t slot, std::int32_t keyform) {
                               parts.gatheredDrawOrders[slot] = keyforms.partDrawOrders[keyform];
                           });
        // A disabled part keeps its last draw order.
        if (parts.enabled[i])
            parts.drawOrders[i] = toDrawOrder(blend(parts.combinations[i], parts.weights, parts.gatheredDrawOrders));
    }
}

// Flags are settled for the whole family first, because warps and rotations are then walked by
// their own index, not in hierarchy order. Blending runs on each call, even without changes: the
// hierarchy pass overwrites grids, angles, origins and scales in place, and would otherwise apply
// the parent twice.
void updateDeformers(Instance& instance)
{
    DeformerArrays& deformers = instance.deformers;
    for (int i = 0; i < instance.counts.deformers; ++i) {
        const DeformerRecord& record = deformers.records[i];
        const bool enabled = record.enabledFlag != 0 && parentEnabled(record.parentPart, instance.parts.enabled)
                             && parentEnabled(record.parentDeformer, deformers.enabled)
                             && !instance.bindingLists[deformers.bindingLists[i]].outOfRange;
        deformers.enabled[i] = enabled;
        // `specificIndex` leads from the common deformer record to its entry in the warp or
        // rotation arrays, which get a copy of the flag for the loops below.
        if (record.type == WarpType)
            instance.warps.enabled[record.specificIndex] = enabled;
        else if (record.type == RotationType)
            instance.rotations.enabled[record.specificIndex] = enabled;
        else
            logMessage("[MRL] [E]UpdateDeformerHierarchy(): Unknown Deformer Type.\n");
    }

    const KeyformSections& keyforms = instance.keyforms;
    WarpArrays& warps = instance.warps;
    for (int i = 0; i < instance.counts.warps; ++i) {
        const BindingListState& list = instance.bindingLists[warps.bindingLists[i]];
        gatherCombinations(list, warps.keyformBegins[i], warps.combinations[i], warps.weights,
                           [&](std::int32_t slot, std::int32_t keyform) {
                               warps.gatheredOpacities[slot] = keyforms.warpOpacities[keyform];
                               // Grids are gathered as pointers to the keyform points; the points
                               // themselves are read in blendPoints.
                               warps.gatheredGrids[slot] =
                                   keyformPoints(keyforms, keyforms.warpPositionBegins[keyform]);
                           });
        if (!warps.enabled[i])
            continue;
        WarpRecord& warp = warps.records[i];
        warp.opacity = blend(warps.combinations[i], warps.weights, warps.gatheredOpacities);
        blendPoints(warps.combinations[i], warps.weights, warps.gatheredGrids, warp.vertexCount, warp.grid);
    }

    RotationArrays& rotations = instance.rotations;
    for (int i = 0; i < instance.counts.rotations; ++i) {
        const BindingListState& list = instance.bindingLists[rotations.bindingLists[i]];
        RotationRecord& rotation = rotations.records[i];
        gatherCombinations(list, rotations.keyformBegins[i], rotations.combinations[i], rotations.weights,
                           [&](std::int32_t slot, std::int32_t keyform) {
                               rotations.gatheredOpacities[slot] = keyforms.rotationOpacities[keyform];
                               rotations.gatheredAngles[slot] = keyforms.rotationAngles[keyform];
                               rotations.gatheredOriginXs[slot] = keyforms.rotationOriginXs[keyform];
                               rotations.gatheredOriginYs[slot] = keyforms.rotationOriginYs[keyform];
                               rotations.gatheredScales[slot] = keyforms.rotationScales[keyform];
                               // Reflection is a yes or no and cannot be blended, so the first
                               // combination's keyform decides it. It changes when keyforms are
                               // gathered again, not when weights alone change.
                               if (slot == rotations.combinations[i].begin) {
                                   rotation.reflectX = keyforms.rotationReflectXs[keyform] != 0;
                                   rotation.reflectY = keyforms.rotationReflectYs[keyform] != 0;
                               }
                           });
        if (!rotations.enabled[i])
            continue;
        const Combinations& combinations = rotations.combinations[i];
        rotation.opacity = blend(combinations, rotations.weights, rotations.gatheredOpacities);
        rotation.angle = blend(combinations, rotations.weights, rotations.gatheredAngles);
        rotation.originX = blend(combinations, rotations.weights, rotations.gatheredOriginXs);
        rotation.originY = blend(combinations, rotations.weights, rotations.gatheredOriginYs);
        rotation.scale = blend(combinations, rotations.weights, rotations.gatheredScales);
    }
}

void updateArtMeshes(Instance& instance)
{
    ArtMeshArrays& artMeshes = instance.artMeshes;
    const KeyformSections& keyforms = instance.keyforms;
    for (int i = 0; i < instance.counts.artMeshes; ++i) {
        const BindingListState& list = instance.bindingLists[artMeshes.bindingLists[i]];
        const ArtMeshRecord& record = artMeshes.records[i];
        // A mesh needs both its parent part and its parent deformer enabled, so updateParts and
        // updateDeformers must have run before.
        artMeshes.enabled[i] = record.enabledFlag != 0 && parentEnabled(record.parentPart, instance.parts.enabled)
                               && parentEnabled(record.parentDeformer, instance.deformers.enabled) && !list.outOfRange;
        gatherCombinations(list, artMeshes.keyformBegins[i], artMeshes.combinations[i], artMeshes.weights,
                           [&](std::int32_t slot, std::int32_t keyform) {
                               artMeshes.gatheredOpacities[slot] = keyforms.artMeshOpacities[keyform];
                               artMeshes.gatheredDrawOrders[slot] = keyforms.artMeshDrawOrders[keyform];
                               artMeshes.gatheredPositions[slot] =
                                   keyformPoints(keyforms, keyforms.artMeshPositionBegins[keyform]);
                           });
        if (!artMeshes.enabled[i])
            continue;
        const Combinations& combinations = artMeshes.combinations[i];
        artMeshes.opacities[i] = blend(combinations, artMeshes.weights, artMeshes.gatheredOpacities);
        artMeshes.drawOrders[i] = toDrawOrder(blend(combinations, artMeshes.weights, artMeshes.gatheredDrawOrders));
        // Vertex positions are blended later, together with their deformer's transform.
    }
}

// Intensity is blended without an enabled check. When the list is out of range, slots and weights
// stay untouched and the blend repeats the previous intensity.
void updateGlue(Instance& instance)
{
    GlueArrays& glues = instance.glues;
    const KeyformSections& keyforms = instance.keyforms;
    for (int i = 0; i < instance.counts.glues; ++i) {
        const BindingListState& list = instance.bindingLists[glues.bindingLists[i]];
        gatherCombinations(list, glues.keyformBegins[i], glues.combinations[i], glues.weights,
                           [&](std::int32_t slot, std::int32_t keyform) {
                               glues.gatheredIntensities[slot] = keyforms.glueIntensities[keyform];
                           });
        glues.records[i].intensity = blend(glues.combinations[i], glues.weights, glues.gatheredIntensities);
    }
}

} // namespace Pelora::Mirell::Core
