#pragma once

// Plain file chores the tests of every layer share.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TestFiles {

// Writes `bytes` to `path`, making its folder first. False when the folder cannot be
// made or not every byte is written; callers turn that into their framework's failure.
bool writeFile(const QString& path, const QByteArray& bytes);

// Every file below `folder` (in subfolders too), as paths relative to it, sorted.
QStringList filesBelow(const QString& folder);

} // namespace TestFiles
