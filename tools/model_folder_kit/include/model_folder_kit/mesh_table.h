#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace ModelFolderKit {

// The row of a per-mesh table (rows with a `mesh` member holding an art mesh id) for
// one mesh. Throws std::out_of_range, naming `what` and the mesh, when no row has it.
template <typename Row>
const Row& rowOfMesh(const std::vector<Row>& table, const std::string& mesh, const char* what)
{
    for (const Row& row : table) {
        if (row.mesh == mesh)
            return row;
    }
    throw std::out_of_range(std::string("no ") + what + " for the art mesh " + mesh);
}

} // namespace ModelFolderKit
