#include "tarvik/picture/picture_reader.h"

#include "tarvik/framework/exception.h"
#include "tarvik/model/loader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <filesystem>
#include <optional>
#include <string>

namespace Pelora::Tarvik::Framework {
namespace {

PictureReading refusal(PictureProblem problem, const QString& reason)
{
    return {QImage(), problem, reason};
}

} // namespace

PictureReading readPicture(const QString& path)
{
    // The same conversion as the loader's, so both name the same file.
    const std::filesystem::path file(path.toLocal8Bit().toStdString());
    const std::optional<std::uintmax_t> size = regularFileSize(file);
    if (!size)
        return refusal(PictureProblem::NotRegularFile, QStringLiteral("it is missing or not a regular file"));
    if (*size > FileSizeLimit::texture)
        return refusal(PictureProblem::FileTooLarge, QStringLiteral("it holds %1 bytes, more than the %2 MB allowed")
                                                         .arg(*size)
                                                         .arg(FileSizeLimit::texture / FileSizeLimit::megabytes));
    std::string bytes;
    try {
        bytes = readWholeFile(file, FileSizeLimit::texture);
    } catch (const Exception&) {
        return refusal(PictureProblem::FileTooLarge, QStringLiteral("it grew beyond the size allowed while read"));
    }
    if (bytes.empty())
        return refusal(PictureProblem::Unreadable, QStringLiteral("it is empty or cannot be read"));

    QByteArray content = QByteArray::fromRawData(bytes.data(), int(bytes.size()));
    QBuffer device(&content);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    const QSize declared = reader.size();
    if (!declared.isValid())
        return refusal(PictureProblem::UnknownSize,
                       QStringLiteral("its header gives no picture size (%1)").arg(reader.errorString()));
    if (declared.width() > maximumPictureSide || declared.height() > maximumPictureSide)
        return refusal(PictureProblem::TooManyPixels, QStringLiteral("it declares %1 x %2 pixels, more than %3 x %3")
                                                          .arg(declared.width())
                                                          .arg(declared.height())
                                                          .arg(maximumPictureSide));
    QImage image;
    if (!reader.read(&image))
        return refusal(PictureProblem::Undecodable,
                       QStringLiteral("it cannot be decoded (%1)").arg(reader.errorString()));
    return {image, PictureProblem::None, QString()};
}

} // namespace Pelora::Tarvik::Framework
