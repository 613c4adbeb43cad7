#pragma once

// Files that a stranger's model folder may hold in place of a picture: a named pipe,
// whose opening blocks until someone writes, and a tiny PNG whose header declares a
// huge picture.

#include <QByteArray>
#include <QSize>
#include <QString>

namespace HostileFiles {

// A PNG made of its signature, a header declaring `size` (8-bit RGBA) with a correct
// checksum, one small data chunk that does not fill it, and the end chunk.
QByteArray pngDeclaring(QSize size);

bool makeNamedPipe(const QString& path);

} // namespace HostileFiles
