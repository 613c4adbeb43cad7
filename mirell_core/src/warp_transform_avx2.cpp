// Built for AVX2 (without FMA, so that products and sums round as on the other paths).
// The grid's points are fetched with gathers; each lane computes what the scalar
// insidePoint does, in the same order.

#include "warp_transform_avx2.h"

#include "vector_lanes.h"

#include <immintrin.h>

namespace Pelora::Mirell::Core {
namespace {

// Eight points as their X and Y lanes. The lanes hold points 0 1 4 5 2 3 6 7, the
// order in which the in-lane shuffles leave them; storing undoes it.
struct EightPoints
{
    __m256 x, y;
};

EightPoints loadEight(const mrlXY* points)
{
    const __m256 first = _mm256_loadu_ps(&points[0].X);  // points 0 to 3
    const __m256 second = _mm256_loadu_ps(&points[4].X); // points 4 to 7
    return {_mm256_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)),
            _mm256_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1))};
}

void storeEight(mrlXY* points, const EightPoints& eight)
{
    _mm256_storeu_ps(&points[0].X, _mm256_unpacklo_ps(eight.x, eight.y));
    _mm256_storeu_ps(&points[4].X, _mm256_unpackhi_ps(eight.x, eight.y));
}

bool allInside(const EightPoints& p)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 inX = _mm256_and_ps(_mm256_cmp_ps(p.x, zero, _CMP_GE_OQ), _mm256_cmp_ps(p.x, one, _CMP_LT_OQ));
    const __m256 inY = _mm256_and_ps(_mm256_cmp_ps(p.y, zero, _CMP_GE_OQ), _mm256_cmp_ps(p.y, one, _CMP_LT_OQ));
    return _mm256_movemask_ps(_mm256_and_ps(inX, inY)) == 0xFF;
}

// Two points as one pair of lanes.
__m128 loadTwo(const mrlXY* first, const mrlXY* second)
{
    const __m128 low = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(first)));
    return _mm_loadh_pi(low, reinterpret_cast<const __m64*>(second));
}

// The grid points at `points` indices `cells` + `offsets`, lane by lane. Each point is
// one eight-byte load, placed so that the shuffles of loadEight put lane k's point in
// lane k: fewer loads than gathering X and Y apart, and faster than the gather
// instruction on some processors.
EightPoints gatherEight(const mrlXY* points, __m256i cells, __m256i offsets)
{
    alignas(32) std::int32_t indices[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(indices), _mm256_add_epi32(cells, offsets));
    const auto at = [&](int k) { return points + indices[k]; };
    const __m256 first = _mm256_set_m128(loadTwo(at(4), at(5)), loadTwo(at(0), at(1)));
    const __m256 second = _mm256_set_m128(loadTwo(at(6), at(7)), loadTwo(at(2), at(3)));
    return {_mm256_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)),
            _mm256_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1))};
}

template <bool Quad>
EightPoints insideEight(const WarpGrid& grid, const EightPoints& p)
{
    const auto [cellIndices, u, v] = locateCells<EightFloats, EightInts>(p.x, p.y, grid.rows, grid.columns);
    const __m256i cells = __m256i(cellIndices);
    const std::int32_t stride = grid.columns + 1;
    const __m256 one = _mm256_set1_ps(1.0f);

    if (Quad) {
        const EightPoints p00 = gatherEight(grid.points, cells, _mm256_setzero_si256());
        const EightPoints p10 = gatherEight(grid.points, cells, _mm256_set1_epi32(1));
        const EightPoints p01 = gatherEight(grid.points, cells, _mm256_set1_epi32(stride));
        const EightPoints p11 = gatherEight(grid.points, cells, _mm256_set1_epi32(stride + 1));
        const __m256 w00 = _mm256_mul_ps(_mm256_sub_ps(one, u), _mm256_sub_ps(one, v));
        const __m256 w10 = _mm256_mul_ps(u, _mm256_sub_ps(one, v));
        const __m256 w01 = _mm256_mul_ps(_mm256_sub_ps(one, u), v);
        const __m256 w11 = _mm256_mul_ps(u, v);
        const auto sum = [&](__m256 a, __m256 b, __m256 c, __m256 d) {
            return _mm256_add_ps(
                _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(w00, a), _mm256_mul_ps(w10, b)), _mm256_mul_ps(w01, c)),
                _mm256_mul_ps(w11, d));
        };
        return {sum(p00.x, p10.x, p01.x, p11.x), sum(p00.y, p10.y, p01.y, p11.y)};
    }

    // The triangle is chosen per lane by selecting corner offsets, as the scalar path does.
    const __m256 upper = _mm256_cmp_ps(_mm256_add_ps(u, v), one, _CMP_GT_OQ);
    const __m256i upperLanes = _mm256_castps_si256(upper);
    const __m256i unit = _mm256_set1_epi32(1);
    const __m256i row = _mm256_set1_epi32(stride);
    const EightPoints base =
        gatherEight(grid.points, cells, _mm256_and_si256(upperLanes, _mm256_set1_epi32(stride + 1)));
    const EightPoints alongU = gatherEight(grid.points, cells, _mm256_blendv_epi8(unit, row, upperLanes));
    const EightPoints alongV = gatherEight(grid.points, cells, _mm256_blendv_epi8(row, unit, upperLanes));
    const __m256 upperOnes = _mm256_and_ps(upper, one);
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    const __m256 su = _mm256_and_ps(_mm256_sub_ps(upperOnes, u), magnitude);
    const __m256 sv = _mm256_and_ps(_mm256_sub_ps(upperOnes, v), magnitude);
    const auto sum = [&](__m256 b, __m256 a, __m256 c) {
        return _mm256_add_ps(_mm256_add_ps(b, _mm256_mul_ps(su, _mm256_sub_ps(a, b))),
                             _mm256_mul_ps(sv, _mm256_sub_ps(c, b)));
    };
    return {sum(base.x, alongU.x, alongV.x), sum(base.y, alongU.y, alongV.y)};
}

template <bool Quad>
std::int32_t insideRun(const WarpGrid& grid, const mrlXY* in, mrlXY* out, std::int32_t count)
{
    std::int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const EightPoints eight = loadEight(in + i);
        if (!allInside(eight))
            break;
        storeEight(out + i, insideEight<Quad>(grid, eight));
    }
    return i;
}

} // namespace

std::int32_t transformInsideRunAvx2(const WarpGrid& grid, const mrlXY* in, mrlXY* out, std::int32_t count)
{
    return grid.quad ? insideRun<true>(grid, in, out, count) : insideRun<false>(grid, in, out, count);
}

} // namespace Pelora::Mirell::Core
