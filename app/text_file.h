#pragma once

#include <QString>
#include <QStringList>

namespace Vantor {

// Non-empty lines of a UTF-8 text file, in order; line ends may be LF or CR LF.
// A missing or unreadable file gives an empty list (and a debug line).
QStringList readTextLines(const QString& filePath);

// Replaces the whole file with `text` in UTF-8 without a byte-order mark.
// The old content is swapped out only once the new one is completely written,
// so a failed write leaves the previous file intact. Returns false on failure.
bool writeTextFile(const QString& filePath, const QString& text);

} // namespace Vantor
