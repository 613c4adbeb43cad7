#pragma once

#include "random_source.h"

#include <moc3_writer/model.h>

namespace ModelGenerator {

using Moc3Writer::Point;

// A rectangle in the space that an object's points are given in (the canvas, a warp's
// unit square or a rotation's local frame), and how long one unit of that space is on
// the canvas, so that offsets keep a plausible size at every depth.
struct Frame
{
    Point low;
    Point high;
    float canvasPerUnit = 1.0f;

    // The point at normalised place (u, v) of the rectangle; (0, 0) is `low`.
    Point at(Point normalised) const;
    Point size() const { return {high.x - low.x, high.y - low.y}; }
};

// The canvas: one unit per canvas unit, centred on the origin.
Frame canvasFrame(float width, float height);

// `parent` with `share` of each side cut off at both ends.
Frame inset(const Frame& parent, float share);

// A random sub-rectangle covering `minimumShare` to `maximumShare` of each side of `parent`.
Frame regionIn(const Frame& parent, float minimumShare, float maximumShare, RandomSource& random);

// The same region pushed across one side of `parent`, so that part of it lies outside.
Frame straddling(const Frame& region, const Frame& parent, RandomSource& random);

// Where the children of a deformer that covers `region` of its parent's space are given.
Frame warpInterior(const Frame& region);     // the unit square
Frame rotationInterior(const Frame& region); // canvas-sized, centred on the rotation origin

} // namespace ModelGenerator
