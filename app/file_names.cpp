/*
 * Compares paths and judges names before they become files or command lines. isUsableModelName
 * combines the file name rules with the command line rules, and isControl gives both, as well as
 * printableText, the same idea of a control character.
 */
#include "file_names.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace Vantor {

bool isSamePath(const QString& a, const QString& b)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const auto elements = [](const QString& path) {
        QStringList parts = path.split(separators, Qt::SkipEmptyParts);
        // Splitting drops empty parts, so "a//b" equals "a\b"; the marker put back here keeps
        // "/a/b" apart from "a/b".
        if (!path.isEmpty() && separators.match(path.left(1)).hasMatch())
            parts.prepend(QStringLiteral("/"));
        return parts;
    };
    return elements(a) == elements(b);
}

bool liesInside(const QString& path, const QString& folder)
{
    // Resolves the folder holding the file, not the file, which therefore need not exist yet.
    const QString resolvedFolder = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
    const QString outer = QFileInfo(folder).canonicalFilePath();
    // The added slash keeps /m/ab from counting as inside /m/a.
    return resolvedFolder.isEmpty() || resolvedFolder == outer || resolvedFolder.startsWith(outer + QLatin1Char('/'));
}

bool isLatin1Text(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

namespace {

bool isControl(QChar c)
{
    // Covers U+0000 to U+001F and U+007F to U+009F.
    return c.category() == QChar::Other_Control;
}

} // namespace

bool fitsCommandLine(const QString& text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return isControl(c) || c == QLatin1Char('\''); });
}

bool isSingleFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::none_of(name.cbegin(), name.cend(),
                        [](QChar c) { return isControl(c) || c == QLatin1Char('/') || c == QLatin1Char('\\'); });
}

bool isUsableModelName(const QString& name)
{
    // Both tests are needed: "cat's" is a valid file name but would break the quoting, and "a/b"
    // fits a command line but names two levels.
    return isSingleFileName(name) && fitsCommandLine(name);
}

QString unusableModelNameMessage()
{
    return QStringLiteral("モデル名がファイル名に使えないため書き出しませんでした。");
}

QString unreadableModelNameMessage()
{
    return QStringLiteral("モデル名がファイル名に使えないため設定ファイルを読み込みませんでした。");
}

QString printableText(const QString& text)
{
    QString shown = text;
    // Replaces one for one, so the length stays the same.
    std::replace_if(shown.begin(), shown.end(), isControl, QChar(QChar::ReplacementCharacter));
    return shown;
}

} // namespace Vantor
