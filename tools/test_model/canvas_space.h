#pragma once

// The model's canvas as an authoring tool lays it out: 1200 x 1600 pixels, Y down,
// 1200 pixels per unit, origin at the centre. The model is drawn in canvas pixels;
// each object then gives its points in the space of its parent deformer.

#include "pixel_box.h"

#include <moc3_writer/model.h>

namespace TestModel {

using Moc3Writer::Point;

constexpr float canvasWidth = 1200;
constexpr float canvasHeight = 1600;
constexpr float pixelsPerUnit = 1200;

// Where the points of a deformer's children live, seen from the canvas.
class LocalSpace
{
public:
    // Objects without a parent deformer: units from the canvas origin.
    static LocalSpace canvas();
    // Children of a rotation deformer turning about `pivot` (canvas pixels): units from
    // the pivot.
    static LocalSpace around(Point pivot);
    // Children of a warp deformer whose unit square rests on `area` (canvas pixels).
    static LocalSpace across(const PixelBox& area);

    // A canvas point (pixels) in this space.
    Point at(Point canvasPixels) const;

private:
    LocalSpace(Point offset, Point scale) : m_offset(offset), m_scale(scale) {}

    Point m_offset; // pixels
    Point m_scale;  // space units per pixel
};

} // namespace TestModel
