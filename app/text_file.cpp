/*
 * Reads a text file into a list of lines and writes a string out as a whole file. Both functions
 * report a failure as a debug line that names the file's suffix and not its path. After a failed
 * read the caller gets the same empty list as for an empty file.
 */
#include "text_file.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace Vantor {

QStringList readTextLines(const QString& filePath)
{
    const QString suffix = QFileInfo(filePath).suffix();
    QFile file(filePath);
    if (!file.exists()) {
        qDebug().noquote() << suffix + QStringLiteral("が存在しません");
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << suffix + QStringLiteral("開くのに失敗しました:") + file.errorString();
        return {};
    }

    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    // A byte-order mark overrides the codec set above, so a file that starts with a UTF-16 mark is
    // decoded as UTF-16.
    stream.setAutoDetectUnicode(true);
    QStringList lines;
    QString line;
    while (stream.readLineInto(&line)) {
        // The line end is already stripped here, so a blank line is dropped, but a line of spaces
        // is kept.
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

bool writeTextFile(const QString& filePath, const QString& text)
{
    const QString suffix = QFileInfo(filePath).suffix();
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << QStringLiteral("ファイル(") + suffix + QStringLiteral(")オープンエラー:")
                                  + file.errorString();
        return false;
    }
    // The write is checked in bytes, not characters: one kana is a single QChar but three bytes in
    // UTF-8.
    const QByteArray bytes = text.toUtf8();
    // flush() first: commit() alone misses errors of the final buffered write.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        qDebug().noquote() << QStringLiteral("ファイル(") + suffix + QStringLiteral(")書き込みエラー:")
                                  + file.errorString();
        return false;
    }
    return true;
}

} // namespace Vantor
