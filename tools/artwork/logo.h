#pragma once

#include <QImage>

namespace Artwork {

// The splash card: a light grey rounded card with the logo mark and the name in
// the accent colour, on a transparent background.
QImage drawSplash(int width, int height);

// The logo mark alone, square, for the window icon.
QImage drawIcon(int size);

} // namespace Artwork
