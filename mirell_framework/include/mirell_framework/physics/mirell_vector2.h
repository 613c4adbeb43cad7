#pragma once

// A 2D vector of floats. The operators work component by component in float, so
// the physics computes in exactly the precision and order its formulas are written.

namespace Pelora::Mirell::Framework {

struct MirellVector2
{
    float X = 0.0f;
    float Y = 0.0f;
};

inline MirellVector2 operator+(MirellVector2 a, MirellVector2 b)
{
    return {a.X + b.X, a.Y + b.Y};
}

inline MirellVector2 operator-(MirellVector2 a, MirellVector2 b)
{
    return {a.X - b.X, a.Y - b.Y};
}

inline MirellVector2 operator-(MirellVector2 v)
{
    return {-v.X, -v.Y};
}

inline MirellVector2 operator*(MirellVector2 v, float factor)
{
    return {v.X * factor, v.Y * factor};
}

inline MirellVector2 operator/(MirellVector2 v, float divisor)
{
    return {v.X / divisor, v.Y / divisor};
}

} // namespace Pelora::Mirell::Framework
