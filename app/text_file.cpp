/*
 * Reads a text file into its non-empty lines and writes text back through replaceFile. Failures go
 * to the debug log, which names the file by its suffix alone, and reach the caller as an empty
 * list or false.
 */
#include "text_file.h"

#include "app_log.h"
#include "file_replacement.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace Vantor {

QStringList readTextLines(const QString& filePath)
{
    const QString suffix = QFileInfo(filePath).suffix();
    QFile file(filePath);
    if (!file.exists()) {
        qCDebug(appLog).noquote() << suffix + QStringLiteral("が存在しません");
        return {};
    }
    // A pipe would block the read for ever; only a regular file (or a link to one) is read.
    if (!QFileInfo(filePath).isFile()) {
        qCDebug(appLog).noquote() << suffix + QStringLiteral("開くのに失敗しました:")
                                         + QStringLiteral("通常のファイルではありません");
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(appLog).noquote() << suffix + QStringLiteral("開くのに失敗しました:") + file.errorString();
        return {};
    }

    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    // A UTF-16 or UTF-32 byte-order mark at the start overrides the UTF-8 codec set above.
    stream.setAutoDetectUnicode(true);
    QStringList lines;
    QString line;
    while (stream.readLineInto(&line)) {
        // Blank lines vanish, so "a", "", "b" gives two entries and an index in the result is not
        // a line number of the file.
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

bool writeTextFile(const QString& filePath, const QString& text)
{
    const QString suffix = QFileInfo(filePath).suffix();
    const QByteArray bytes = text.toUtf8();
    bool opened = false;
    QString error;
    const bool written = replaceFile(
        filePath,
        [&bytes, &opened](QFile& output, QString* reason) {
            // Reached only when replaceFile calls back with a file to fill; if the flag is still
            // false after a failure, the log reports an open error instead of a write error.
            opened = true;
            return writeAll(output, bytes, reason);
        },
        &error);
    if (!written) {
        const QString stage = opened ? QStringLiteral(")書き込みエラー:") : QStringLiteral(")オープンエラー:");
        qCDebug(appLog).noquote() << QStringLiteral("ファイル(") + suffix + stage + error;
    }
    return written;
}

} // namespace Vantor
