#pragma once

#include <QFile>
#include <QString>

#include <functional>

namespace Vantor {

// Fills the new file; returns false with the reason on failure.
using ContentWriter = std::function<bool(QFile& output, QString* error)>;

// Replaces `destination` with what `writeContent` writes. The content goes into a new
// temporary file beside it, which is renamed over the destination only when complete:
// the destination is always either its old or its new version, and a link standing
// there is replaced itself, never written through. On failure returns false and, when
// `error` is given, the reason (the system's, such as "No space left on device").
bool replaceFile(const QString& destination, const ContentWriter& writeContent, QString* error = nullptr);

// Writes all of `bytes`; on failure sets `error` to the system's reason.
bool writeAll(QFile& output, const QByteArray& bytes, QString* error);

// Whether `fileName` is the name of a temporary file of replaceFile, which stays
// behind only when the program is killed while writing.
bool isReplacementLeftover(const QString& fileName);

// Removes those leftovers from `folder` and the folders below it (links are not followed).
void removeReplacementLeftovers(const QString& folder);

} // namespace Vantor
