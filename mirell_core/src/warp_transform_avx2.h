#pragma once

// The AVX2 build of the warp's transform of points inside its unit square; only in
// builds for x86-64 with a compiler that can target it, and only to be called where
// the processor has AVX2.

#include "mirell_core/mirell_core.h"

#include <cstdint>

namespace Pelora::Mirell::Core {

#if defined(MRL_AVX2_PATH)
// The grid a warp bends points by: (rows + 1) x (columns + 1) points, row by row.
struct WarpGrid
{
    const mrlXY* points;
    std::int32_t rows;
    std::int32_t columns;
    bool quad; // bilinear over each cell rather than over its two triangles
};

// Transforms `in` to `out` eight points at a time for as long as all eight lie inside
// the unit square, with the results of the scalar path bit for bit. Returns how many
// points it transformed: a multiple of eight, at most `count`; the eight after them,
// if there are eight, hold a point outside.
std::int32_t transformInsideRunAvx2(const WarpGrid& grid, const mrlXY* in, mrlXY* out, std::int32_t count);
#endif

} // namespace Pelora::Mirell::Core
