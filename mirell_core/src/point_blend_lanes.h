#pragma once

// The weighted sum of point arrays, written once for any lane type: `float` itself or
// a compiler vector of floats. Each lane sums as the scalar loop does (0, then each
// weighted source in combination order, one product and one sum each), so every lane
// type gives the same bits. Everything here has internal linkage: each file that
// includes it compiles its own copy for its own instruction set, and no copy built
// for a wider set can stand in for another at link time.

#include "mirell_core/compiler_attributes.h"
#include "mirell_core/mirell_core.h"
#include "vector_lanes.h"

#include <cstdint>

namespace Pelora::Mirell::Core {
namespace {

template <typename Lanes>
Lanes loadLanes(const float* floats)
{
    Lanes lanes;
    __builtin_memcpy(&lanes, floats, sizeof lanes);
    return lanes;
}

template <typename Lanes>
void storeLanes(float* floats, Lanes lanes)
{
    __builtin_memcpy(floats, &lanes, sizeof lanes);
}

// Floats [from, to) of `result`, a multiple of the lane width apart. The usual counts
// of one to four combinations are written out so each lane is summed in registers.
template <typename Lanes>
void blendFloatRange(const float* weights, const mrlXY* const* sources, std::int32_t combinationCount,
                     std::int32_t from, std::int32_t to, float* MRL_RESTRICT result)
{
    constexpr std::int32_t width = sizeof(Lanes) / sizeof(float);
    const auto at = [&](std::int32_t q, std::int32_t f) { return loadLanes<Lanes>(&sources[q]->X + f); };
    switch (combinationCount) {
    case 1: {
        const float w0 = weights[0];
        for (std::int32_t f = from; f < to; f += width)
            storeLanes(result + f, 0.0f + w0 * at(0, f));
        return;
    }
    case 2: {
        const float w0 = weights[0], w1 = weights[1];
        for (std::int32_t f = from; f < to; f += width)
            storeLanes(result + f, (0.0f + w0 * at(0, f)) + w1 * at(1, f));
        return;
    }
    case 4: {
        const float w0 = weights[0], w1 = weights[1], w2 = weights[2], w3 = weights[3];
        for (std::int32_t f = from; f < to; f += width)
            storeLanes(result + f, (((0.0f + w0 * at(0, f)) + w1 * at(1, f)) + w2 * at(2, f)) + w3 * at(3, f));
        return;
    }
    default:
        for (std::int32_t f = from; f < to; f += width)
            storeLanes(result + f, Lanes{} + 0.0f);
        for (std::int32_t q = 0; q < combinationCount; ++q) {
            const float w = weights[q];
            for (std::int32_t f = from; f < to; f += width)
                storeLanes(result + f, loadLanes<Lanes>(result + f) + w * at(q, f));
        }
    }
}

// The whole array: wide lanes as far as they fit, single floats for the rest.
template <typename Lanes>
void blendFloats(const float* weights, const mrlXY* const* sources, std::int32_t combinationCount,
                 std::int32_t floatCount, float* MRL_RESTRICT result)
{
    constexpr std::int32_t width = sizeof(Lanes) / sizeof(float);
    const std::int32_t wide = floatCount - floatCount % width;
    blendFloatRange<Lanes>(weights, sources, combinationCount, 0, wide, result);
    blendFloatRange<float>(weights, sources, combinationCount, wide, floatCount, result);
}

} // namespace
} // namespace Pelora::Mirell::Core
