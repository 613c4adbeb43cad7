#pragma once

// Component-wise arithmetic on points, in single precision.

#include "mirell_core/mirell_core.h"

namespace Pelora::Mirell::Core {

inline mrlXY operator+(mrlXY a, mrlXY b)
{
    return {a.X + b.X, a.Y + b.Y};
}
inline mrlXY operator-(mrlXY a, mrlXY b)
{
    return {a.X - b.X, a.Y - b.Y};
}
inline mrlXY operator*(float s, mrlXY a)
{
    return {s * a.X, s * a.Y};
}
inline mrlXY operator/(mrlXY a, float s)
{
    return {a.X / s, a.Y / s};
}

} // namespace Pelora::Mirell::Core
