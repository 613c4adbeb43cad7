/*
 * Gives each kind of space an offset and a scale, which at() subtracts and then multiplies by.
 */
#include "canvas_space.h"

namespace TestModel {

LocalSpace LocalSpace::canvas()
{
    return around({canvasWidth / 2, canvasHeight / 2});
}

LocalSpace LocalSpace::around(Point pivot)
{
    return {pivot, {1 / pixelsPerUnit, 1 / pixelsPerUnit}};
}

LocalSpace LocalSpace::across(const PixelBox& area)
{
    // Puts the area's far corner at (1, 1); neither side may be 0.
    return {{area.left, area.top}, {1 / area.width(), 1 / area.height()}};
}

Point LocalSpace::at(Point canvasPixels) const
{
    return {(canvasPixels.x - m_offset.x) * m_scale.x, (canvasPixels.y - m_offset.y) * m_scale.y};
}

} // namespace TestModel
