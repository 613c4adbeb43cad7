#pragma once

// Weighted sums over an object's combinations, added in combination order.

#include "instance.h"
#include "mirell_core/compiler_attributes.h"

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
// for each coordinate, 0 plus each weighted source in combination order. The usual
// counts of one to four combinations are written out so each coordinate is summed
// in registers in one pass.
inline void blendPoints(const Combinations& combinations, const float* weights, const mrlXY* const* sources,
                        std::int32_t pointCount, mrlXY* out)
{
    const std::int32_t begin = combinations.begin;
    const std::int32_t floats = 2 * pointCount;
    float* MRL_RESTRICT result = &out->X;
    const auto source = [&](std::int32_t q) { return &sources[begin + q]->X; };
    const auto weight = [&](std::int32_t q) { return weights[begin + q]; };
    switch (combinations.count) {
    case 1: {
        const float* MRL_RESTRICT s0 = source(0);
        const float w0 = weight(0);
        for (std::int32_t f = 0; f < floats; ++f)
            result[f] = 0.0f + w0 * s0[f];
        return;
    }
    case 2: {
        const float* MRL_RESTRICT s0 = source(0);
        const float* MRL_RESTRICT s1 = source(1);
        const float w0 = weight(0), w1 = weight(1);
        for (std::int32_t f = 0; f < floats; ++f)
            result[f] = (0.0f + w0 * s0[f]) + w1 * s1[f];
        return;
    }
    case 4: {
        const float* MRL_RESTRICT s0 = source(0);
        const float* MRL_RESTRICT s1 = source(1);
        const float* MRL_RESTRICT s2 = source(2);
        const float* MRL_RESTRICT s3 = source(3);
        const float w0 = weight(0), w1 = weight(1), w2 = weight(2), w3 = weight(3);
        for (std::int32_t f = 0; f < floats; ++f)
            result[f] = (((0.0f + w0 * s0[f]) + w1 * s1[f]) + w2 * s2[f]) + w3 * s3[f];
        return;
    }
    default:
        for (std::int32_t f = 0; f < floats; ++f)
            result[f] = 0.0f;
        for (std::int32_t q = 0; q < combinations.count; ++q) {
            const float* MRL_RESTRICT s = source(q);
            const float w = weight(q);
            for (std::int32_t f = 0; f < floats; ++f)
                result[f] += w * s[f];
        }
    }
}

} // namespace Pelora::Mirell::Core
