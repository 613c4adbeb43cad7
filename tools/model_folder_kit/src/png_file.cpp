/*
 * Encodes a picture as PNG in memory, and throws an error naming the picture if the buffer or
 * encoder fails.
 */
#include "model_folder_kit/png_file.h"

#include <QBuffer>

#include <stdexcept>

namespace ModelFolderKit {

QByteArray pngFile(const QImage& picture, const QString& what)
{
    QByteArray png;
    QBuffer device(&png);
    if (!device.open(QIODevice::WriteOnly) || !picture.save(&device, "PNG"))
        throw std::runtime_error("cannot encode " + what.toStdString() + " as PNG");
    return png;
}

} // namespace ModelFolderKit
