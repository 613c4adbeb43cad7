#pragma once

#include <QImage>

namespace DemoModel {

// The picture of one texture (0 or 1): RGBA, transparent around the drawings that the
// sprite sheet places in it.
QImage texturePicture(int texture);

} // namespace DemoModel
