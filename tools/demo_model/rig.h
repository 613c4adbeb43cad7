#pragma once

// The character's rig: its parameters, its parts (the tree that opacities multiply
// down and the pose switches) and its deformers (the joints that bend and turn it).

#include "character_layout.h"

#include <moc3_writer/model.h>

#include <vector>

namespace DemoModel {

// Part indices, parents first.
enum PartIndex {
    bodyPart,
    hairBackPart,
    armLPart,
    armRDownPart,
    armRWavePart,
    headPart,
    facePart,
    eyesPart,
    browsPart,
    mouthPart,
    hairSidePart,
    hairFrontPart,
    ahogePart,
};

// Deformer indices, parents first. -1 (no deformer) places points on the canvas.
enum DeformerIndex {
    noDeformer = -1,
    bodyRotation,
    bodyWarp,
    headRotation,
    faceWarp,
    hairBackWarp,
    fringeWarp,
    hairSideLRotation,
    hairSideRRotation,
    ahogeRotation,
    forearmRRotation,
};

// The keys of a parameter that swings both ways from its rest at 0.
inline const std::vector<float> bothWays = {-1, 0, 1};

// Where the points of the deformer's children are given.
LocalSpace childSpace(DeformerIndex deformer);

std::vector<Moc3Writer::Parameter> parameters();
std::vector<Moc3Writer::Part> parts();
std::vector<Moc3Writer::Deformer> deformers();

} // namespace DemoModel
