#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace ModelFolderKit {

// The PNG file of a picture. Throws std::runtime_error, naming `what`, when it cannot
// be encoded.
QByteArray pngFile(const QImage& picture, const QString& what);

} // namespace ModelFolderKit
