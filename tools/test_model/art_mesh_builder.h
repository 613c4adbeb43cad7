#pragma once

// Builds an art mesh from a drawing on the canvas: one or more rectangles cut into
// grids of cells, their UVs spread over the mesh's texture region, and one keyform
// per reshaping of the rest drawing.

#include "canvas_space.h"

#include <moc3_writer/model.h>

#include <functional>
#include <string>
#include <vector>

namespace TestModel {

// Moves a vertex from its rest place to where a keyform puts it (both canvas pixels).
using Reshape = std::function<Point(Point rest)>;

Point unchanged(Point rest);

struct MeshKeyform
{
    Reshape reshape = unchanged;
    float opacity = 1;
};

struct MeshDrawing
{
    std::string id; // also names its texture region (art_regions.h)
    int parentPart = -1;
    int parentDeformer = -1;
    LocalSpace space = LocalSpace::canvas(); // the parent deformer's
    std::vector<PixelBox> areas;             // canvas pixels; each shows the whole texture region
    int columns = 1;
    int rows = 1;
    float drawOrder = 500;
    Moc3Writer::BindingList bindings;
    std::vector<MeshKeyform> keyforms; // in keyform grid order; one when there are no bindings
};

Moc3Writer::ArtMesh buildArtMesh(const MeshDrawing& drawing);

} // namespace TestModel
