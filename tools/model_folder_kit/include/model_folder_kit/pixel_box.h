#pragma once

namespace ModelFolderKit {

// A rectangle in pixels, Y down, as in a picture or on an authoring tool's canvas.
struct PixelBox
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
};

} // namespace ModelFolderKit
