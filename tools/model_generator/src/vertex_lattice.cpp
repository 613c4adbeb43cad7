/*
 * Lays vertices out row by row over the unit square, then walks the cells between neighbouring
 * rows and joins their corners into triangles that index those vertices.
 */
#include "vertex_lattice.h"

#include <algorithm>
#include <cmath>

namespace ModelGenerator {

VertexLattice vertexLattice(int vertexCount)
{
    const int columns = std::max(2, int(std::lround(std::sqrt(double(vertexCount)))));
    // Rounded up, so 7 vertices make 3 columns and 3 rows, the last holding only vertex 6. Two
    // rows and two columns at least keep the divisions below from dividing by zero.
    const int rows = (vertexCount + columns - 1) / columns; // at least 2 for 3 vertices and more
    const auto vertexAt = [&](int column, int row) { return row * columns + column; };

    VertexLattice lattice;
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        lattice.places.push_back(
            {float(vertex % columns) / float(columns - 1), float(vertex / columns) / float(rows - 1)});
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int lowLeft = vertexAt(column, row);
            const int lowRight = vertexAt(column + 1, row);
            const int highLeft = vertexAt(column, row + 1);
            const int highRight = vertexAt(column + 1, row + 1);
            if (highLeft >= vertexCount)
                break; // the short last row ends here
            lattice.triangles.insert(lattice.triangles.end(),
                                     {std::uint16_t(lowLeft), std::uint16_t(lowRight), std::uint16_t(highLeft)});
            // With 7 vertices the cell above vertex 6 has no vertex 7, so it gets one triangle.
            if (highRight < vertexCount) {
                lattice.triangles.insert(lattice.triangles.end(),
                                         {std::uint16_t(lowRight), std::uint16_t(highRight), std::uint16_t(highLeft)});
            }
        }
    }
    return lattice;
}

} // namespace ModelGenerator
