#pragma once

#include <QByteArray>

namespace DemoModel {

// The PNG file of one texture (0 or 1): RGBA, transparent around the drawings that
// the sprite sheet places in it. Throws std::runtime_error when it cannot be encoded.
QByteArray texturePng(int texture);

} // namespace DemoModel
