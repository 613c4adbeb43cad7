#pragma once

// A model's canvas as an authoring tool lays it out: Y down, the origin at the centre,
// a fixed number of pixels per model unit. A model is drawn in canvas pixels; each
// object then gives its points in the space of its parent deformer.

#include "model_folder_kit/pixel_box.h"

#include <moc3_writer/model.h>

namespace ModelFolderKit {

using Moc3Writer::Point;

struct CanvasLayout
{
    float width = 0;  // pixels
    float height = 0; // pixels
    float pixelsPerUnit = 1;

    Point centre() const { return {width / 2, height / 2}; }
    // The moc's canvas record: origin at the centre, coordinates and UVs Y down as
    // drawn (flags 0), which the core turns over on loading.
    Moc3Writer::Canvas record() const;
};

// Where the points of a deformer's children live, seen from the canvas.
class LocalSpace
{
public:
    // Canvas pixels as they are; a placeholder until the parent deformer's is known.
    LocalSpace() = default;
    // Objects without a parent deformer: units from the canvas origin.
    static LocalSpace canvas(const CanvasLayout& layout);
    // Children of a rotation deformer turning about `pivot` (canvas pixels): units from
    // the pivot.
    static LocalSpace around(Point pivot, const CanvasLayout& layout);
    // Children of a warp deformer whose unit square rests on `area` (canvas pixels).
    static LocalSpace across(const PixelBox& area);

    // A canvas point (pixels) in this space.
    Point at(Point canvasPixels) const;

private:
    LocalSpace(Point offset, Point scale)
        : m_offset(offset)
        , m_scale(scale)
    {
    }

    Point m_offset = {0, 0}; // pixels
    Point m_scale = {1, 1};  // space units per pixel
};

} // namespace ModelFolderKit
