#pragma once

#include <moc3_writer/model.h>

#include <cstdint>
#include <vector>

namespace ModelGenerator {

// A mesh's vertices in rows of equal width over the unit square (the last row may be
// shorter) and the triangles that tile them, two per full cell and one where the short
// last row ends. Every vertex belongs to a triangle.
struct VertexLattice
{
    std::vector<Moc3Writer::Point> places; // normalised, row by row
    std::vector<std::uint16_t> triangles;
};

// The vertex counts a lattice can have: a triangle at least, and no more vertices
// than 16-bit triangle indices reach.
constexpr int smallestLattice = 3;
constexpr int largestLattice = 65536;

// `vertexCount` vertices in rows about as wide as there are rows.
VertexLattice vertexLattice(int vertexCount);

} // namespace ModelGenerator
