#pragma once

// The AVX2 build of the point blend; only in builds for x86-64 with a compiler that
// can target it, and only to be called where the processor has AVX2.

#include "mirell_core/mirell_core.h"

#include <cstdint>

namespace Pelora::Mirell::Core {

#if defined(MRL_AVX2_PATH)
void blendFloatsAvx2(const float* weights, const mrlXY* const* sources, std::int32_t combinationCount,
                     std::int32_t floatCount, float* result);
#endif

} // namespace Pelora::Mirell::Core
