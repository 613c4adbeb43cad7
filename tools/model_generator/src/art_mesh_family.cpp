#include "generation.h"
#include "keyform_motion.h"
#include "share_out.h"
#include "vertex_lattice.h"

#include <cmath>
#include <string>
#include <variant>

namespace ModelGenerator {
namespace {

constexpr int atlasCellsPerSide = 8; // each mesh's UVs take one cell of an 8 x 8 atlas

bool isWarp(const Generation& generation, int deformer)
{
    return deformer >= 0
           && std::holds_alternative<Moc3Writer::WarpDeformer>(generation.model.deformers[std::size_t(deformer)].shape);
}

// Somewhere inside its parent's space, away from the borders so that the keyforms
// stay inside too; under a warp, a share of the meshes reach past the unit square.
Frame meshRegion(Generation& generation, int parentDeformer)
{
    const Frame& space = interiorOf(generation, parentDeformer);
    const Frame region = regionIn(inset(space, 0.1f), 0.2f, 0.5f, generation.random);
    if (isWarp(generation, parentDeformer) && generation.random.chance(generation.counts.outsideShare))
        return straddling(region, space, generation.random);
    return region;
}

Frame atlasCell(int meshIndex)
{
    const int cell = meshIndex % (atlasCellsPerSide * atlasCellsPerSide);
    const float side = 1.0f / atlasCellsPerSide;
    const Point low = {float(cell % atlasCellsPerSide) * side, float(cell / atlasCellsPerSide) * side};
    return inset({low, {low.x + side, low.y + side}, 1.0f}, 0.05f);
}

// The lattice places shaken by up to a quarter of a cell, as an artist's mesh would be.
std::vector<Point> restPositions(const VertexLattice& lattice, const Frame& region, RandomSource& random)
{
    const float shake = 0.25f / std::sqrt(float(lattice.places.size()));
    std::vector<Point> positions;
    for (const Point& place : lattice.places)
        positions.push_back(
            region.at({place.x + random.uniform(-shake, shake), place.y + random.uniform(-shake, shake)}));
    return positions;
}

Moc3Writer::ArtMesh makeArtMesh(Generation& generation, int index, int vertexCount)
{
    RandomSource& random = generation.random;
    const int deformerCount = int(generation.model.deformers.size());

    Moc3Writer::ArtMesh mesh;
    mesh.id = "Mesh" + std::to_string(index);
    mesh.parentPart = random.below(generation.counts.parts);
    mesh.parentDeformer = deformerCount > 0 ? index % deformerCount : -1;
    mesh.textureIndex = index % 2;

    const VertexLattice lattice = vertexLattice(vertexCount);
    const Frame uvCell = atlasCell(index);
    for (const Point& place : lattice.places)
        mesh.uvs.push_back(uvCell.at(place));
    mesh.triangleIndices = lattice.triangles;

    const Frame region = meshRegion(generation, mesh.parentDeformer);
    const std::vector<Point> rest = restPositions(lattice, region, random);
    mesh.bindings = pickBindings(generation, 1 + random.below(2));
    const Point reach = {region.size().x * 0.08f, region.size().y * 0.08f};
    const std::vector<AxisMotion> motions = randomMotions(mesh.bindings.size(), reach, random);
    // Some meshes fade out towards the last key of their first axis, some move in the
    // draw order along it.
    const bool fades = random.chance(0.15f);
    const bool reorders = random.chance(0.2f);
    const float drawOrder = float(200 + random.below(601));
    for (const KeyformSteps& steps : keyformSteps(mesh.bindings)) {
        Moc3Writer::ArtMeshKeyform keyform;
        keyform.opacity = fades && steps[0] > 0 ? 1.0f - 0.6f * steps[0] : 1.0f;
        keyform.drawOrder = drawOrder + (reorders ? 40.0f * steps[0] : 0.0f);
        for (std::size_t vertex = 0; vertex < rest.size(); ++vertex)
            keyform.positions.push_back(moved(rest[vertex], lattice.places[vertex], motions, steps));
        mesh.keyforms.push_back(keyform);
    }
    return mesh;
}

} // namespace

void addArtMeshes(Generation& generation)
{
    const GeneratorParameters& counts = generation.counts;
    std::vector<float> weights;
    for (int index = 0; index < counts.artMeshes; ++index)
        weights.push_back(generation.random.uniform(1.0f - counts.vertexSpread, 1.0f + counts.vertexSpread));
    const std::vector<int> vertexCounts = shareOut(counts.totalVertices, weights, smallestLattice);
    for (int index = 0; index < counts.artMeshes; ++index)
        generation.model.artMeshes.push_back(makeArtMesh(generation, index, vertexCounts[std::size_t(index)]));
}

} // namespace ModelGenerator
