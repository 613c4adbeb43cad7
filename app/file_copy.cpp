/*
 * Copies one regular file by streaming it into replaceFile, which calls the lambda with the output
 * to fill. A false return from the lambda, with its reason set, marks the copy as failed.
 */
#include "file_copy.h"

#include "file_replacement.h"

#include <QFile>
#include <QFileInfo>

namespace Vantor {

bool copyFileReplacing(const QString& source, const QString& destination, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };

    // Opening a pipe or a device would wait for a writer for ever, and a link may lead
    // anywhere on the machine.
    const QFileInfo info(source);
    // A missing source passes this test, so that open() below fails and supplies the system's own
    // reason.
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return fail(source + QStringLiteral(": 通常のファイルではありません"));
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return fail(source + QStringLiteral(": ") + input.errorString());

    return replaceFile(
        destination,
        [&input](QFile& output, QString* reason) {
            // Bounds the memory used whatever the file size: 2.5 MiB is read as 1, 1 and 0.5 MiB.
            constexpr qint64 chunkSize = 1 << 20;
            while (!input.atEnd()) {
                const QByteArray chunk = input.read(chunkSize);
                // An empty read counts as a failure only together with an error.
                if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
                    *reason = input.fileName() + QStringLiteral(": ") + input.errorString();
                    return false;
                }
                if (!writeAll(output, chunk, reason))
                    return false;
            }
            return true;
        },
        error);
}

} // namespace Vantor
