#pragma once

// Weighted sums over an object's combinations, added in combination order.

#include "instance.h"

namespace Pelora::Mirell::Core {

// The weighted sum of one gathered value over an object's combinations, added in order.
inline float blend(const Combinations& combinations, const float* weights, const float* values)
{
    float sum = 0.0f;
    for (std::int32_t q = combinations.begin; q < combinations.begin + combinations.count; ++q)
        sum += weights[q] * values[q];
    return sum;
}

// Point by point weighted sum of the gathered grids or vertex arrays into `out`:
// for each coordinate, 0 plus each weighted source in combination order, on the
// widest vector path this processor has.
void blendPoints(const Combinations& combinations, const float* weights, const mrlXY* const* sources,
                 std::int32_t pointCount, mrlXY* out);

} // namespace Pelora::Mirell::Core
