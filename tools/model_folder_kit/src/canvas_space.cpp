/*
 * Maps canvas pixels into a parent's space by subtracting an offset, then scaling each axis.
 */
#include "model_folder_kit/canvas_space.h"

namespace ModelFolderKit {

Moc3Writer::Canvas CanvasLayout::record() const
{
    return {pixelsPerUnit, width / 2, height / 2, width, height, 0};
}

LocalSpace LocalSpace::canvas(const CanvasLayout& layout)
{
    return around(layout.centre(), layout);
}

LocalSpace LocalSpace::around(Point pivot, const CanvasLayout& layout)
{
    return {pivot, {1 / layout.pixelsPerUnit, 1 / layout.pixelsPerUnit}};
}

// With an area from 100 to 300 across, x = 150 becomes 0.25. Width and height are divisors and
// must not be zero.
LocalSpace LocalSpace::across(const PixelBox& area)
{
    return {{area.left, area.top}, {1 / area.width(), 1 / area.height()}};
}

Point LocalSpace::at(Point canvasPixels) const
{
    return {(canvasPixels.x - m_offset.x) * m_scale.x, (canvasPixels.y - m_offset.y) * m_scale.y};
}

} // namespace ModelFolderKit
