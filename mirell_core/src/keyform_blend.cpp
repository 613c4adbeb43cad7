#include "keyform_blend.h"

#include "keyform_blend_avx2.h"
#include "point_blend_lanes.h"
#include "vector_paths.h"

namespace Pelora::Mirell::Core {

void blendPoints(const Combinations& combinations, const float* weights, const mrlXY* const* sources,
                 std::int32_t pointCount, mrlXY* out)
{
    const float* firstWeight = weights + combinations.begin;
    const mrlXY* const* firstSource = sources + combinations.begin;
    const std::int32_t floatCount = 2 * pointCount;
    // The points as one array of floats; the address of X alone would bound the
    // compiler's size checks to that one float.
    float* result = reinterpret_cast<float*>(out);
    switch (activeVectorPath()) {
#if defined(MRL_AVX2_PATH)
    case VectorPath::Avx2: blendFloatsAvx2(firstWeight, firstSource, combinations.count, floatCount, result); return;
#endif
#if defined(__SSE2__)
    case VectorPath::Sse2:
        blendFloats<FourFloats>(firstWeight, firstSource, combinations.count, floatCount, result);
        return;
#endif
    default: blendFloats<float>(firstWeight, firstSource, combinations.count, floatCount, result);
    }
}

} // namespace Pelora::Mirell::Core
