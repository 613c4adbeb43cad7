#pragma once

// Builds deformers from places on the canvas: a rotation deformer by its pivot and
// angles, a warp deformer by the area its grid rests on and one reshaping of the rest
// grid per keyform.

#include "model_folder_kit/canvas_space.h"

#include <moc3_writer/model.h>

#include <functional>
#include <string>
#include <vector>

namespace ModelFolderKit {

// A rotation deformer turning about `pivot` (canvas pixels) by angles[i] degrees at
// key i of `axis`. `parentSpace` is the space of its parent deformer.
Moc3Writer::Deformer rotationDeformer(const std::string& id, int parentPart, int parentDeformer,
                                      const LocalSpace& parentSpace, Point pivot, Moc3Writer::Axis axis,
                                      const std::vector<float>& angles);

// Moves a grid point of a warp from its rest place (canvas pixels) to where a keyform
// puts it; `place` is the point's place in the unit square (0 to 1 across, 0 to 1 down).
using GridReshape = std::function<Point(Point rest, Point place)>;

struct WarpDrawing
{
    std::string id;
    int parentPart = -1;
    int parentDeformer = -1;
    LocalSpace parentSpace;
    PixelBox area; // canvas pixels; the grid's rest place
    int columns = 1;
    int rows = 1;
    Moc3Writer::BindingList bindings;
    std::vector<GridReshape> keyforms; // in keyform grid order
};

// A warp with bilinear interpolation inside its grid.
Moc3Writer::Deformer warpDeformer(const WarpDrawing& drawing);

} // namespace ModelFolderKit
