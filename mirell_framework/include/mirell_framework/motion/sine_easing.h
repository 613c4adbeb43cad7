#pragma once

#include <cmath>

namespace Pelora::Mirell::Framework {

// The easing of every fade: 0 before the fade, 1 after it, a half cosine between.
inline float SineEasing(float x)
{
    if (x < 0.0f)
        return 0.0f;
    if (x > 1.0f)
        return 1.0f;
    return 0.5f - 0.5f * std::cos(x * 3.1415927f);
}

} // namespace Pelora::Mirell::Framework
