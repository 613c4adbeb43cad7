/*
 * Builds mesh descriptions in two steps: drawing() makes a mesh at rest over its piece's area, and
 * bound() swaps in parameter bindings and their keyforms.
 */
#include "mesh_drawing.h"

#include "pieces.h"

#include <algorithm>
#include <utility>

namespace DemoModel {

MeshDrawing drawing(const char* mesh, PartIndex part, DeformerIndex deformer, int columns, int rows,
                    std::uint8_t constantFlags)
{
    MeshDrawing result;
    result.id = mesh;
    result.parentPart = part;
    result.parentDeformer = deformer;
    result.space = childSpace(deformer);
    result.areas = {pieceOf(mesh).area};
    result.columns = columns;
    result.rows = rows;
    result.constantFlags = constantFlags;
    result.keyforms = {MeshKeyform{}};
    return result;
}

MeshDrawing bound(MeshDrawing mesh, Moc3Writer::BindingList bindings, std::vector<MeshKeyform> keyforms)
{
    // The first binding's keys change fastest: mouthPiece lists both openings for form -1, then
    // both for form 1.
    mesh.bindings = std::move(bindings);
    mesh.keyforms = std::move(keyforms);
    return mesh;
}

Reshape bend(Point root, float length, bool down, float amount)
{
    return [=](Point rest) {
        // Squaring keeps the root stiff: with length 110 and amount 24, a point 55 pixels along
        // moves 6. Points behind the root stay put.
        const float along = std::clamp((down ? rest.y - root.y : root.y - rest.y) / length, 0.0f, 1.0f);
        return Point{rest.x + amount * along * along, rest.y};
    };
}

} // namespace DemoModel
