/*
 * Copies through a QSaveFile, which collects the data in a temporary file and puts it in the
 * destination's place on commit(); returning earlier discards the temporary file.
 */
#include "file_copy.h"

#include <QFile>
#include <QSaveFile>

namespace Vantor {

bool copyFileReplacing(const QString& source, const QString& destination, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };

    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return fail(input.errorString());
    QSaveFile output(destination);
    if (!output.open(QIODevice::WriteOnly))
        return fail(output.errorString());

    // 1 << 20 is 1048576 bytes, so memory use does not grow with the file size.
    constexpr qint64 chunkSize = 1 << 20;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(chunkSize);
        // read() returns an empty array at the end of the data as well as on failure; error()
        // tells the two apart.
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError)
            return fail(input.errorString());
        if (output.write(chunk) != chunk.size())
            return fail(output.errorString());
    }
    // flush() first: commit() alone misses errors of the final buffered write.
    if (!output.flush() || !output.commit())
        return fail(output.errorString());
    return true;
}

} // namespace Vantor
