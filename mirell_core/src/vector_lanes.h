#pragma once

// Compiler vectors of floats and of 32-bit integers, four and eight lanes wide, and
// where points lie in a warp's grid lane by lane. Everything here has internal
// linkage, for the reason point_blend_lanes.h gives.

#include <cstdint>

namespace Pelora::Mirell::Core {
namespace {

#if defined(__GNUC__) || defined(__clang__)
using FourFloats = float __attribute__((vector_size(16)));
using EightFloats = float __attribute__((vector_size(32)));
using FourInts = std::int32_t __attribute__((vector_size(16)));
using EightInts = std::int32_t __attribute__((vector_size(32)));

// The index of each point's cell (of its corner nearest the grid's first point) and
// the point's place inside that cell, computed as the scalar warp does.
template <typename Floats, typename Ints>
struct CellLanes
{
    Ints cells;
    Floats u, v;
};

template <typename Floats, typename Ints>
CellLanes<Floats, Ints> locateCells(Floats x, Floats y, std::int32_t rows, std::int32_t columns)
{
    const Floats gx = x * float(columns);
    const Floats gy = y * float(rows);
    const Ints column = __builtin_convertvector(gx, Ints); // truncated, as the scalar cast
    const Ints row = __builtin_convertvector(gy, Ints);
    return {row * (columns + 1) + column, gx - __builtin_convertvector(column, Floats),
            gy - __builtin_convertvector(row, Floats)};
}
#endif

} // namespace
} // namespace Pelora::Mirell::Core
