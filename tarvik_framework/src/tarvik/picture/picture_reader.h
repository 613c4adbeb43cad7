#pragma once

// Reads a picture file from a model folder or chosen by the user, which may be
// anything: only a regular file within the texture size limit is read, and its
// width and height are taken from its header before anything is decoded, so a
// small file declaring a huge picture is refused instead of filling the memory.

#include <QImage>
#include <QString>

namespace Pelora::Tarvik::Framework {

// The widest and tallest picture that is decoded (a 256 MB image at 32 bits a pixel).
constexpr int maximumPictureSide = 8192;

enum class PictureProblem {
    None,
    NotRegularFile, // missing, a folder, a named pipe or a device
    FileTooLarge,   // above FileSizeLimit::texture
    Unreadable,     // empty, or refused by the system
    UnknownSize,    // its header names no size: not a picture this program reads
    TooManyPixels,  // wider or taller than maximumPictureSide
    Undecodable,
};

struct PictureReading
{
    QImage image; // null unless problem is None
    PictureProblem problem = PictureProblem::None;
    QString reason; // for the diagnostics: what is wrong with the file, in English
};

PictureReading readPicture(const QString& path);

} // namespace Pelora::Tarvik::Framework
