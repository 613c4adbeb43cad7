#pragma once

// The test model's canvas: 1200 x 1600 pixels, Y down, 1200 pixels per unit, origin at
// the centre.

#include <model_folder_kit/canvas_space.h>

namespace TestModel {

using ModelFolderKit::LocalSpace;
using ModelFolderKit::PixelBox;
using ModelFolderKit::Point;

constexpr ModelFolderKit::CanvasLayout canvas = {1200, 1600, 1200};

} // namespace TestModel
