#pragma once

// The state shared by the object families while one model is generated, and the
// families themselves, called in this order by generateModel.

#include "frame.h"
#include "random_source.h"

#include <model_generator/model_generator.h>

#include <vector>

namespace ModelGenerator {

struct Generation
{
    explicit Generation(const GeneratorParameters& counts)
        : counts(counts)
        , random(counts.seed)
    {
    }

    const GeneratorParameters& counts;
    RandomSource random;
    Moc3Writer::Model model;
    Frame canvas;
    std::vector<Frame> deformerInteriors; // by deformer index: the space its children are given in
    int nextBoundParameter = 0;           // see pickBindings
};

void addParameters(Generation& generation);
void addParts(Generation& generation);
void addDeformers(Generation& generation);
void addArtMeshes(Generation& generation);
void addGlues(Generation& generation);
void addDrawOrderGroups(Generation& generation);

// `axisCount` distinct parameters with their keys. The first axis takes the parameters
// in turn, so that every parameter is bound once enough objects have been made; the
// others are drawn at random.
Moc3Writer::BindingList pickBindings(Generation& generation, int axisCount);

// The space in which the children of `parentDeformer` (-1: the canvas) are given.
const Frame& interiorOf(const Generation& generation, int parentDeformer);

} // namespace ModelGenerator
