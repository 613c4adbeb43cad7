#pragma once

#include <QImage>

namespace TestModel {

// The picture of one texture (0 or 1): RGBA, transparent but for the art mesh regions
// of that texture, each filled opaque in its own colour (art_regions.h).
QImage texturePicture(int texture);

} // namespace TestModel
