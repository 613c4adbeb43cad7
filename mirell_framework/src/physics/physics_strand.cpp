/*
 * Simulates a chain of particles that hangs from one moving point. The rest shape has to be laid
 * out first, because a step reads the position, velocity and gravity direction left in the
 * particles by the step before. A step walks from the root outwards, so a particle swings about
 * the already moved position of its predecessor.
 */
#include "physics_strand.h"

#include "physics_constants.h"
#include "physics_math.h"

#include <cmath>

namespace Pelora::Mirell::Framework::Physics {

void initializeStrand(MirellPhysicsParticle* strand, int particleCount)
{
    for (int k = 0; k < particleCount; ++k) {
        MirellPhysicsParticle& particle = strand[k];
        if (k == 0) {
            particle.InitialPosition = {0.0f, 0.0f};
            particle.LastPosition = {0.0f, 0.0f};
        } else {
            particle.InitialPosition = strand[k - 1].InitialPosition + MirellVector2{0.0f, particle.Radius};
            particle.Position = particle.InitialPosition;
            particle.LastPosition = particle.InitialPosition;
        }
        particle.LastGravity = {0.0f, 1.0f};
        particle.Velocity = {0.0f, 0.0f};
        particle.Force = {0.0f, 0.0f};
    }
}

void updateStrand(MirellPhysicsParticle* strand, int particleCount, const StrandForces& forces)
{
    if (particleCount < 1)
        return;
    strand[0].Position = forces.translation;

    // Angle 0 gives (0, 1), the direction initializeStrand stores in LastGravity, so an untilted
    // first step turns nothing.
    MirellVector2 gravity = radiansToDirection(degreesToRadians(forces.angle));
    normalize(gravity);

    for (int k = 1; k < particleCount; ++k) {
        MirellPhysicsParticle& particle = strand[k];
        const MirellPhysicsParticle& previous = strand[k - 1];

        particle.Force = gravity * particle.Acceleration + forces.wind;
        particle.LastPosition = particle.Position;

        const float delay = particle.Delay * forces.deltaTimeSeconds * delayFactor;

        MirellVector2 direction = particle.Position - previous.Position;
        const float turn = directionToRadians(particle.LastGravity, gravity) / forces.airResistance;
        rotateWithTurnedX(direction, turn);

        particle.Position = previous.Position + direction + particle.Velocity * delay + particle.Force * delay * delay;

        // The sum above may have stretched the segment, so just its direction is kept: with Radius
        // 10, an offset of (3, 4) becomes (6, 8).
        MirellVector2 segment = particle.Position - previous.Position;
        normalize(segment);
        particle.Position = previous.Position + segment * particle.Radius;

        if (std::fabs(particle.Position.X) < forces.threshold)
            particle.Position.X = 0.0f;

        // Taken from the corrected position, so the length and threshold adjustments count as
        // movement. A zero step keeps the old velocity instead of dividing by zero.
        if (delay != 0.0f)
            particle.Velocity = (particle.Position - particle.LastPosition) / delay * particle.Mobility;

        particle.Force = {0.0f, 0.0f};
        particle.LastGravity = gravity;
    }
}

} // namespace Pelora::Mirell::Framework::Physics
