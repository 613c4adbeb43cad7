// Built for AVX2 (without FMA, so that products and sums round as on the other paths).
// Nothing with external linkage but the entry point is defined here: see
// point_blend_lanes.h.

#include "keyform_blend_avx2.h"

#include "point_blend_lanes.h"

namespace Pelora::Mirell::Core {

void blendFloatsAvx2(const float* weights, const mrlXY* const* sources, std::int32_t combinationCount,
                     std::int32_t floatCount, float* result)
{
    blendFloats<EightFloats>(weights, sources, combinationCount, floatCount, result);
}

} // namespace Pelora::Mirell::Core
