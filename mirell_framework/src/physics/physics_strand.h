#pragma once

// One setting's strand of particles: its rest shape and its step per frame.

#include "mirell_framework/physics/mirell_physics_rig.h"

namespace Pelora::Mirell::Framework::Physics {

// Lines the strand up along y at rest, each particle its radius beyond the one
// before; the first particle keeps the position read from the file.
void initializeStrand(MirellPhysicsParticle* strand, int particleCount);

// What moves a strand in one frame.
struct StrandForces
{
    MirellVector2 translation; // where the first particle goes
    float angle;               // degrees; turns the direction of gravity
    MirellVector2 wind;
    float threshold; // particle x values nearer to 0 than this become 0
    float deltaTimeSeconds;
    float airResistance;
};

// Moves the first particle to the translation and lets every following particle
// swing after the one before it, keeping its radius from it.
void updateStrand(MirellPhysicsParticle* strand, int particleCount, const StrandForces& forces);

} // namespace Pelora::Mirell::Framework::Physics
