/*
 * Builds the paths of the two command files, formats and extracts the values in their lines, and
 * writes finished content with one log line for the outcome.
 */
#include "command_file.h"

#include "text_file.h"

#include <QFileInfo>

namespace Vantor {

QString configFilePath(const QString& folder, const QString& modelName)
{
    return folder + QStringLiteral("/cc_") + modelName + QStringLiteral(".cfg");
}

QString namesFilePath(const QString& folder, const QString& modelName)
{
    return folder + QStringLiteral("/cc_names_") + modelName + QStringLiteral(".cfg");
}

QString formatCommandNumber(double value)
{
    return QString::number(value, 'g', 6);
}

QString apostropheQuoted(const QString& text)
{
    // Section 1 is the second field when splitting at apostrophes: "a 'b' c" splits into "a ", "b"
    // and " c" and gives "b".
    return text.section(QLatin1Char('\''), 1, 1);
}

void writeCommandFile(const QString& filePath, const QString& content, const LogFunction& log)
{
    if (content.isEmpty())
        return;
    const bool written = writeTextFile(filePath, content);
    if (!written || !QFileInfo::exists(filePath)) {
        log(QStringLiteral("error"), QStringLiteral("設定ファイルの書き出しに失敗しました。"));
        return;
    }
    log(QStringLiteral("info"), filePath + QStringLiteral("を書き出しました。"));
}

} // namespace Vantor
