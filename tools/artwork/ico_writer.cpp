/*
 * Encodes a list of square images as the bytes of an icon file: a header, one directory entry per
 * image, then the bitmaps in the same order. The entries go out before any pixel data, so their
 * sizes and offsets come from bitmapSize, which must match byte for byte what writeBitmap emits.
 */
#include "ico_writer.h"

#include <QDataStream>

namespace Artwork {
namespace {

constexpr quint32 directoryHeaderSize = 6;
constexpr quint32 directoryEntrySize = 16;
constexpr quint32 bitmapHeaderSize = 40;

quint32 maskRowBytes(int width)
{
    // One bit per pixel, rounded up to whole 32-bit words: width 48 gives 79 / 32 = 2 words, so 8
    // bytes.
    return quint32((width + 31) / 32 * 4);
}

quint32 bitmapSize(const QImage& image)
{
    const auto side = quint32(image.width());
    return bitmapHeaderSize + side * side * 4 + maskRowBytes(image.width()) * side;
}

void writeBitmap(QDataStream& out, const QImage& source)
{
    // Fixes the layout at one QRgb per pixel, which the cast of each scan line below relies on.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int side = image.width();
    out << bitmapHeaderSize << qint32(side) << qint32(side * 2) // colour rows and mask rows
        << quint16(1) << quint16(32) << quint32(0) << quint32(side * side * 4) << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    for (int y = side - 1; y >= 0; --y) { // bitmaps run bottom-up
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < side; ++x)
            out << quint8(qBlue(row[x])) << quint8(qGreen(row[x])) << quint8(qRed(row[x])) << quint8(qAlpha(row[x]));
    }
    // The transparency mask stays clear: the alpha channel decides.
    for (quint32 i = 0; i < maskRowBytes(side) * quint32(side); ++i)
        out << quint8(0);
}

} // namespace

QByteArray encodeIco(const QList<QImage>& images)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());

    // The first bitmap follows the whole directory: with seven images it starts at 6 + 7 * 16 =
    // 118.
    quint32 offset = directoryHeaderSize + directoryEntrySize * quint32(images.size());
    for (const QImage& image : images) {
        const auto side = quint8(image.width() == 256 ? 0 : image.width()); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << bitmapSize(image) << offset;
        offset += bitmapSize(image);
    }
    for (const QImage& image : images)
        writeBitmap(out, image);
    return bytes;
}

} // namespace Artwork
