#pragma once

// Synthetic but plausible models of a chosen size, for benchmarks and load tests.
//
//     const auto description = ModelGenerator::generateModel(
//         ModelGenerator::presetParameters(ModelGenerator::Preset::Typical));
//     Moc3Writer::AlignedBuffer file(Moc3Writer::writeMoc3(description));
//
// A generated model has a root part with a two-level part tree below it (every part
// opens its own draw order group), parameters with evenly spaced keys, warp and
// rotation deformers nested a few levels deep, art meshes laid out as triangulated
// vertex lattices under the deformers, and glue between meshes. Every parameter is
// bound by some object whose geometry it moves. The same parameters, seed included,
// always give the same model.

#include <moc3_writer/model.h>

#include <cstdint>

namespace ModelGenerator {

struct GeneratorParameters
{
    std::uint32_t seed = 1;

    int parameters = 8;       // at least 2, so that an object can bind two of them
    int keysPerParameter = 3; // spread evenly from the minimum to the maximum
    int parts = 4;            // part 0 is the root of the part tree

    int warpDeformers = 4;
    int warpRows = 5;
    int warpColumns = 5;
    int warpBindings = 2; // axes of every warp's keyform grid
    int rotationDeformers = 2;
    int deformerLevels = 3; // depth of the deformer tree: 1 puts every deformer at the root

    int artMeshes = 20;        // each with one or two bindings
    int totalVertices = 1000;  // shared out between the art meshes
    float vertexSpread = 0.0f; // 0 gives every mesh the mean count; 0.6 ranges from 40% to 160% of it
    float outsideShare = 0.1f; // share of the meshes under a warp that reach past its unit square

    int glues = 2; // glued mesh pairs, each joining gluedVerticesPerGlue vertex pairs
    int gluedVerticesPerGlue = 4;
};

enum class Preset { Small, Typical, Large };

// Small: 20 drawables of 50 vertices. Typical: 150 drawables, 15 000 vertices, 40 warps
// of 5 x 5, 30 rotations, 40 parameters. Large: the typical model scaled to 1 000
// drawables and 150 000 vertices.
GeneratorParameters presetParameters(Preset preset, std::uint32_t seed = 1);
const char* presetName(Preset preset); // "small", "typical", "large"

// Throws std::invalid_argument, naming the field, for counts that cannot make a model
// the moc3 writer accepts.
Moc3Writer::Model generateModel(const GeneratorParameters& parameters);

} // namespace ModelGenerator
