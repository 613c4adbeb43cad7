#pragma once

#include <QByteArray>
#include <QList>
#include <QImage>

namespace Artwork {

// A Windows icon file holding every image as an uncompressed 32-bit bitmap with
// its alpha channel. Images must be square, 1 to 256 pixels.
QByteArray encodeIco(const QList<QImage>& images);

} // namespace Artwork
