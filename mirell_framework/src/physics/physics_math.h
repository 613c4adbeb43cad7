#pragma once

// Vector and angle helpers of the simulation, in float, in the order the
// formulas are written.

#include "mirell_framework/physics/mirell_vector2.h"
#include "physics_constants.h"

#include <cmath>

namespace Pelora::Mirell::Framework::Physics {

inline float degreesToRadians(float degrees)
{
    return degrees / 180.0f * pi;
}

// The signed angle from direction `from` to direction `to`, within [-pi, pi].
inline float directionToRadians(MirellVector2 from, MirellVector2 to)
{
    float radians = std::atan2(to.Y, to.X) - std::atan2(from.Y, from.X);
    // Each atan2 lies within [-pi, pi], so one turn at most brings the difference back.
    while (radians < -pi)
        radians += twoPi;
    while (radians > pi)
        radians -= twoPi;
    return radians;
}

// The unit direction at `radians` from straight up (0 gives (0, 1)).
inline MirellVector2 radiansToDirection(float radians)
{
    return {std::sin(radians), std::cos(radians)};
}

// Scales `v` to length 1 and returns its former length. A zero vector has no
// direction: it stays zero instead of turning into NaN, which would never leave
// the strand again.
inline float normalize(MirellVector2& v)
{
    const float length = std::sqrt(v.X * v.X + v.Y * v.Y);
    if (length == 0.0f)
        return 0.0f;
    v = v / length;
    return length;
}

// Turns `v` by `radians`. The y is computed from the already turned x, not from
// the original one: the strands are tuned to this.
inline void rotateWithTurnedX(MirellVector2& v, float radians)
{
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    v.X = cosine * v.X - sine * v.Y;
    v.Y = sine * v.X + cosine * v.Y;
}

} // namespace Pelora::Mirell::Framework::Physics
