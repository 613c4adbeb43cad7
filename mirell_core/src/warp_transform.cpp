#include "warp_transform.h"

#include "log.h"
#include "mirell_core/compiler_attributes.h"
#include "point_math.h"
#include "vector_lanes.h"
#include "vector_paths.h"
#include "warp_transform_avx2.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Pelora::Mirell::Core {
namespace {

// Interpolation over the two triangles of a cell split along its P10-P01 diagonal.
mrlXY triangleInterpolation(mrlXY p00, mrlXY p10, mrlXY p01, mrlXY p11, float u, float v)
{
    if (u + v <= 1.0f)
        return p00 + u * (p10 - p00) + v * (p01 - p00);
    return p11 + (1.0f - u) * (p01 - p11) + (1.0f - v) * (p10 - p11);
}

// The affine map fitted to a grid's four corners, used outside the unit square.
struct CornerFit
{
    mrlXY a, b, o;

    mrlXY at(float x, float y) const { return o + x * a + y * b; }
};

CornerFit fitCorners(const WarpRecord& warp)
{
    const mrlXY* grid = warp.grid;
    const std::int32_t stride = warp.columns + 1;
    const mrlXY q00 = grid[0];
    const mrlXY q10 = grid[warp.columns];
    const mrlXY q01 = grid[warp.rows * stride];
    const mrlXY q11 = grid[warp.rows * stride + warp.columns];
    CornerFit fit;
    fit.a = ((q10 - q01) + (q11 - q00)) / 2.0f;
    fit.b = ((q11 - q00) - (q10 - q01)) / 2.0f;
    fit.o = (q00 + q10 + q01 + q11) / 4.0f - (q11 - q00) / 2.0f;
    return fit;
}

// One axis of a near-band cell: its two ends in unit-square coordinates, the
// position inside it, and for each end the grid line it lies on (or -1 off the grid).
struct CellAxis
{
    float low, high;
    float t;
    std::int32_t lowLine, highLine;
};

CellAxis cellAxis(float x, std::int32_t divisions)
{
    if (x <= 0.0f)
        return {-2.0f, 0.0f, (x + 2.0f) / 2.0f, -1, 0};
    if (x >= 1.0f)
        return {1.0f, 3.0f, (x - 1.0f) / 2.0f, divisions, -1};
    std::int32_t line = std::int32_t(x * float(divisions));
    if (line == divisions)
        line = divisions - 1;
    return {float(line) / float(divisions), float(line + 1) / float(divisions), x * float(divisions) - float(line),
            line, line + 1};
}

mrlXY nearBandPoint(const WarpRecord& warp, const CornerFit& fit, float x, float y)
{
    const CellAxis ax = cellAxis(x, warp.columns);
    const CellAxis ay = cellAxis(y, warp.rows);
    const std::int32_t stride = warp.columns + 1;
    const auto corner = [&](float cx, std::int32_t column, float cy, std::int32_t row) {
        return column >= 0 && row >= 0 ? warp.grid[column + row * stride] : fit.at(cx, cy);
    };
    const mrlXY k00 = corner(ax.low, ax.lowLine, ay.low, ay.lowLine);
    const mrlXY k10 = corner(ax.high, ax.highLine, ay.low, ay.lowLine);
    const mrlXY k01 = corner(ax.low, ax.lowLine, ay.high, ay.highLine);
    const mrlXY k11 = corner(ax.high, ax.highLine, ay.high, ay.highLine);
    return triangleInterpolation(k00, k10, k01, k11, ax.t, ay.t);
}

// The grid of a warp as plain values, so that writing output points (which the
// compiler must otherwise assume may alias the record) does not force them to be
// reloaded. Output points never lie in the grid they are transformed by.
struct GridView
{
    const mrlXY* MRL_RESTRICT points;
    std::int32_t rows;
    std::int32_t columns;
};

template <bool Quad>
mrlXY insidePoint(const GridView& grid, float x, float y)
{
    const float gx = x * float(grid.columns);
    const float gy = y * float(grid.rows);
    const std::int32_t ix = std::int32_t(gx);
    const std::int32_t iy = std::int32_t(gy);
    const float u = gx - float(ix);
    const float v = gy - float(iy);
    const std::int32_t stride = grid.columns + 1;
    const mrlXY* cell = grid.points + iy * stride + ix;
    if (Quad) {
        const mrlXY p00 = cell[0];
        const mrlXY p10 = cell[1];
        const mrlXY p01 = cell[stride];
        const mrlXY p11 = cell[stride + 1];
        return (1.0f - u) * (1.0f - v) * p00 + u * (1.0f - v) * p10 + (1.0f - u) * v * p01 + u * v * p11;
    }
    // The sums of triangleInterpolation, with the triangle chosen by selecting corner
    // offsets rather than by a branch, which points scattered over a cell mispredict.
    // |1 - u| and |0 - u| are exactly 1 - u and u.
    const bool upper = u + v > 1.0f;
    const mrlXY base = cell[upper ? stride + 1 : 0];
    const mrlXY alongU = cell[upper ? stride : 1];
    const mrlXY alongV = cell[upper ? 1 : stride];
    const float su = std::fabs(float(upper) - u);
    const float sv = std::fabs(float(upper) - v);
    return base + su * (alongU - base) + sv * (alongV - base);
}

// A point outside the unit square: the corner fit far away, the band of cells
// between the grid and the fit nearer in. Kept out of line so the loop over inside
// points stays small.
MRL_NOINLINE void outsidePoint(const WarpRecord& warp, CornerFit& fit, bool& fitted, std::int32_t index,
                               const mrlXY& in, mrlXY& out)
{
    const float x = in.X;
    const float y = in.Y;
    if (!fitted) {
        fit = fitCorners(warp);
        fitted = true;
    }
    if (x <= -2.0f || x >= 3.0f || y <= -2.0f || y >= 3.0f) {
        out = fit.at(x, y);
    } else if (x > -2.0f && x < 3.0f && y > -2.0f && y < 3.0f) {
        out = nearBandPoint(warp, fit, x, y);
    } else {
        logMessage("[MRL] [E]WarpDeformer::TransformTarget() error. [%d] p01=(%.4f , %.4f)\n", int(index), double(x),
                   double(y));
    }
}

#if defined(__SSE2__)

// Four inside points at a time: the same operations as insidePoint, lane by lane,
// so the results are bit for bit those of the scalar path.
struct FourPoints
{
    __m128 x, y;
};

FourPoints loadFour(const mrlXY* points)
{
    const __m128 first = _mm_loadu_ps(&points[0].X);  // x0 y0 x1 y1
    const __m128 second = _mm_loadu_ps(&points[2].X); // x2 y2 x3 y3
    return {_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)),
            _mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1))};
}

void storeFour(mrlXY* points, const FourPoints& four)
{
    _mm_storeu_ps(&points[0].X, _mm_unpacklo_ps(four.x, four.y));
    _mm_storeu_ps(&points[2].X, _mm_unpackhi_ps(four.x, four.y));
}

// The grid points at cells[k] + offsets[k] for the four lanes.
FourPoints gatherFour(const mrlXY* const cells[4], const std::int32_t offsets[4])
{
    const mrlXY p0 = cells[0][offsets[0]];
    const mrlXY p1 = cells[1][offsets[1]];
    const mrlXY p2 = cells[2][offsets[2]];
    const mrlXY p3 = cells[3][offsets[3]];
    return {_mm_setr_ps(p0.X, p1.X, p2.X, p3.X), _mm_setr_ps(p0.Y, p1.Y, p2.Y, p3.Y)};
}

__m128 insideMask(const FourPoints& p)
{
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    return _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(p.x, zero), _mm_cmplt_ps(p.x, one)),
                      _mm_and_ps(_mm_cmpge_ps(p.y, zero), _mm_cmplt_ps(p.y, one)));
}

template <bool Quad>
FourPoints insideFour(const GridView& grid, const FourPoints& p)
{
    const auto [cellIndices, u, v] = locateCells<FourFloats, FourInts>(p.x, p.y, grid.rows, grid.columns);
    const std::int32_t stride = grid.columns + 1;
    const mrlXY* cells[4];
    for (int k = 0; k < 4; ++k)
        cells[k] = grid.points + cellIndices[k];
    const __m128 one = _mm_set1_ps(1.0f);

    if (Quad) {
        const std::int32_t o00[4] = {0, 0, 0, 0};
        const std::int32_t o10[4] = {1, 1, 1, 1};
        const std::int32_t o01[4] = {stride, stride, stride, stride};
        const std::int32_t o11[4] = {stride + 1, stride + 1, stride + 1, stride + 1};
        const FourPoints p00 = gatherFour(cells, o00);
        const FourPoints p10 = gatherFour(cells, o10);
        const FourPoints p01 = gatherFour(cells, o01);
        const FourPoints p11 = gatherFour(cells, o11);
        const __m128 w00 = _mm_mul_ps(_mm_sub_ps(one, u), _mm_sub_ps(one, v));
        const __m128 w10 = _mm_mul_ps(u, _mm_sub_ps(one, v));
        const __m128 w01 = _mm_mul_ps(_mm_sub_ps(one, u), v);
        const __m128 w11 = _mm_mul_ps(u, v);
        const auto sum = [&](__m128 a, __m128 b, __m128 c, __m128 d) {
            return _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(w00, a), _mm_mul_ps(w10, b)), _mm_mul_ps(w01, c)),
                              _mm_mul_ps(w11, d));
        };
        return {sum(p00.x, p10.x, p01.x, p11.x), sum(p00.y, p10.y, p01.y, p11.y)};
    }

    const int upper = _mm_movemask_ps(_mm_cmpgt_ps(_mm_add_ps(u, v), one));
    std::int32_t baseOffsets[4], uOffsets[4], vOffsets[4];
    for (int k = 0; k < 4; ++k) {
        const bool lane = (upper >> k) & 1;
        baseOffsets[k] = lane ? stride + 1 : 0;
        uOffsets[k] = lane ? stride : 1;
        vOffsets[k] = lane ? 1 : stride;
    }
    const FourPoints base = gatherFour(cells, baseOffsets);
    const FourPoints alongU = gatherFour(cells, uOffsets);
    const FourPoints alongV = gatherFour(cells, vOffsets);
    const __m128 upperOnes = _mm_and_ps(_mm_cmpgt_ps(_mm_add_ps(u, v), one), one);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    const __m128 su = _mm_and_ps(_mm_sub_ps(upperOnes, u), magnitude);
    const __m128 sv = _mm_and_ps(_mm_sub_ps(upperOnes, v), magnitude);
    const auto sum = [&](__m128 b, __m128 a, __m128 c) {
        return _mm_add_ps(_mm_add_ps(b, _mm_mul_ps(su, _mm_sub_ps(a, b))), _mm_mul_ps(sv, _mm_sub_ps(c, b)));
    };
    return {sum(base.x, alongU.x, alongV.x), sum(base.y, alongU.y, alongV.y)};
}

#endif

template <bool Quad>
void transformByGrid(const WarpRecord& warp, const mrlXY* in, mrlXY* out, std::int32_t count)
{
    const GridView grid{warp.grid, warp.rows, warp.columns};
    bool fitted = false;
    CornerFit fit{};
    const auto transformOne = [&](std::int32_t k) {
        if (in[k].X >= 0.0f && in[k].X < 1.0f && in[k].Y >= 0.0f && in[k].Y < 1.0f)
            out[k] = insidePoint<Quad>(grid, in[k].X, in[k].Y);
        else
            outsidePoint(warp, fit, fitted, k, in[k], out[k]);
    };
    const VectorPath path = activeVectorPath();
    std::int32_t i = 0;
#if defined(MRL_AVX2_PATH)
    if (path == VectorPath::Avx2) {
        const WarpGrid wide{warp.grid, warp.rows, warp.columns, Quad};
        constexpr std::int32_t lanes = 8;
        while (i + lanes <= count) {
            i += transformInsideRunAvx2(wide, in + i, out + i, count - i);
            // The run stops at eight points of which one lies outside, or where fewer
            // than eight are left: those go point by point.
            for (const std::int32_t end = std::min(i + lanes, count); i < end; ++i)
                transformOne(i);
        }
    }
#endif
#if defined(__SSE2__)
    if (path != VectorPath::Scalar) {
        for (; i + 4 <= count; i += 4) {
            const FourPoints four = loadFour(in + i);
            if (_mm_movemask_ps(insideMask(four)) == 0xF) {
                storeFour(out + i, insideFour<Quad>(grid, four));
                continue;
            }
            for (std::int32_t k = i; k < i + 4; ++k)
                transformOne(k);
        }
    }
#endif
    for (; i < count; ++i)
        transformOne(i);
}

} // namespace

void transformByWarp(const WarpRecord& warp, const mrlXY* in, mrlXY* out, std::int32_t count)
{
    if (warp.quad)
        transformByGrid<true>(warp, in, out, count);
    else
        transformByGrid<false>(warp, in, out, count);
}

} // namespace Pelora::Mirell::Core
