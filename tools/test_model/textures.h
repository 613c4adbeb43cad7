#pragma once

#include <QByteArray>

namespace TestModel {

// The PNG file of one texture (0 or 1): RGBA, transparent but for the art mesh
// regions of that texture, each filled opaque in its own colour (art_regions.h).
// Throws std::runtime_error when the picture cannot be encoded.
QByteArray texturePng(int texture);

} // namespace TestModel
