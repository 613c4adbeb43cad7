/*
 * Turns drawing descriptions into moc3 deformers: a rotation with a keyform for each angle, or a
 * warp whose grid comes from reshaping a rectangle. Points pass through the parent's LocalSpace
 * before they are stored, so callers work in the coordinates of the drawing.
 */
#include "model_folder_kit/deformer_builder.h"

#include <utility>

namespace ModelFolderKit {

Moc3Writer::Deformer rotationDeformer(const std::string& id, int parentPart, int parentDeformer,
                                      const LocalSpace& parentSpace, Point pivot, Moc3Writer::Axis axis,
                                      const std::vector<float>& angles)
{
    Moc3Writer::RotationDeformer shape;
    const Point origin = parentSpace.at(pivot);
    // Keyforms follow the order of the angles and share one origin, so the pivot stays put as the
    // angle changes.
    for (float angle : angles)
        shape.keyforms.push_back({1, angle, origin.x, origin.y, 1, false, false});
    return {id, parentPart, parentDeformer, true, {std::move(axis)}, shape};
}

Moc3Writer::Deformer warpDeformer(const WarpDrawing& drawing)
{
    Moc3Writer::WarpDeformer shape;
    shape.rows = drawing.rows;
    shape.columns = drawing.columns;
    shape.quadInterpolation = true;
    for (const GridReshape& reshape : drawing.keyforms) {
        Moc3Writer::WarpKeyform keyform;
        // Both bounds are inclusive because rows and columns count cells: 2 rows of 3 columns
        // store 3 * 4 = 12 points, row by row.
        for (int row = 0; row <= drawing.rows; ++row) {
            for (int column = 0; column <= drawing.columns; ++column) {
                // Neither count may be zero, as 0 / 0 would put NaN in the grid.
                const Point place = {float(column) / float(drawing.columns), float(row) / float(drawing.rows)};
                const Point rest = {drawing.area.left + drawing.area.width() * place.x,
                                    drawing.area.top + drawing.area.height() * place.y};
                keyform.grid.push_back(drawing.parentSpace.at(reshape(rest, place)));
            }
        }
        shape.keyforms.push_back(keyform);
    }
    return {drawing.id, drawing.parentPart, drawing.parentDeformer, true, drawing.bindings, shape};
}

} // namespace ModelFolderKit
