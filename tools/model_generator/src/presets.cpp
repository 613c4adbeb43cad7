#include <model_generator/model_generator.h>

namespace ModelGenerator {
namespace {

// What tells the presets apart; the other counts keep their defaults.
struct PresetRow
{
    const char* name;
    int parameters;
    int parts;
    int warpDeformers;
    int rotationDeformers;
    int artMeshes;
    int totalVertices;
    float vertexSpread;
    int glues;
};

// In the order of the Preset values. The large model scales the typical one's objects
// by about 6.5 and its vertices by 10; rigs gain parameters more slowly than meshes.
constexpr PresetRow presetRows[] = {
    // name, parameters, parts, warps, rotations, meshes, vertices, spread, glues
    {"small", 8, 4, 4, 2, 20, 1000, 0.0f, 2},
    {"typical", 40, 16, 40, 30, 150, 15000, 0.6f, 30},
    {"large", 120, 100, 260, 200, 1000, 150000, 0.6f, 200},
};

const PresetRow& rowOf(Preset preset)
{
    return presetRows[static_cast<int>(preset)];
}

} // namespace

GeneratorParameters presetParameters(Preset preset, std::uint32_t seed)
{
    const PresetRow& row = rowOf(preset);
    GeneratorParameters counts;
    counts.seed = seed;
    counts.parameters = row.parameters;
    counts.parts = row.parts;
    counts.warpDeformers = row.warpDeformers;
    counts.rotationDeformers = row.rotationDeformers;
    counts.artMeshes = row.artMeshes;
    counts.totalVertices = row.totalVertices;
    counts.vertexSpread = row.vertexSpread;
    counts.glues = row.glues;
    return counts;
}

const char* presetName(Preset preset)
{
    return rowOf(preset).name;
}

} // namespace ModelGenerator
