/*
 * Compares paths and checks characters purely as text, without touching the disk.
 */
#include "file_names.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace Vantor {

bool isSamePath(const QString& a, const QString& b)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const auto elements = [](const QString& path) {
        QStringList parts = path.split(separators, Qt::SkipEmptyParts);
        // Empty parts are skipped, so "a//b" equals "a\b". The leading separator is put back as an
        // element of its own, or "/a/b" would equal "a/b".
        if (!path.isEmpty() && separators.match(path.left(1)).hasMatch())
            parts.prepend(QStringLiteral("/"));
        return parts;
    };
    return elements(a) == elements(b);
}

bool isLatin1Text(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

} // namespace Vantor
