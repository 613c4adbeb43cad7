#pragma once

#include <QImage>

#include <array>

namespace Artwork {

// The sizes the icon is drawn at, in pixels: every one goes into the Windows icon
// file and into the icon theme.
constexpr std::array<int, 7> iconSizes{16, 24, 32, 48, 64, 128, 256};

// The splash card: a light grey rounded card with the logo mark and the name in
// the accent colour, on a transparent background.
QImage drawSplash(int width, int height);

// The logo mark alone, square, for the window icon.
QImage drawIcon(int size);

} // namespace Artwork
