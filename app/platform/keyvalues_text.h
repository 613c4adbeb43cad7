#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace Vantor {

// One entry of a KeyValues text file: a key with either a string value or a block of
// entries of its own.
struct KeyValue
{
    QString key;
    QString value;                  // empty for a block
    std::vector<KeyValue> children; // the entries of a block, in file order
    bool isBlock = false;

    // The first entry of this block whose key is `name` in any letter case, or null.
    const KeyValue* child(QStringView name) const;
};

using KeyValues = std::vector<KeyValue>;

// What the reader takes at the most. The files come from the user's disk and may be
// anything: larger, deeper or longer input is refused whole.
struct KeyValuesLimits
{
    static constexpr qint64 fileBytes = 1024 * 1024;
    static constexpr int depth = 16;         // blocks inside blocks, the top level being 0
    static constexpr int stringBytes = 4096; // one key or value, after escapes
};

// Reads KeyValues text: entries `key value` and `key { entries }`, where keys and values
// are "quoted" strings (the escapes \" \\ \n \t; a backslash before anything else stays
// as written) or bare words, and // starts a comment up to the line end. The text is
// UTF-8. Returns nothing, and the reason in `error`, for malformed text (an unterminated
// string, unbalanced braces, a key without a value) and for text over the limits.
std::optional<KeyValues> parseKeyValues(const QByteArray& text, QString* error = nullptr);

// Reads the file at `path` as KeyValues text. Returns nothing, and the reason in `error`,
// for a missing or unreadable file, anything but a regular file (a pipe would block the
// read), a file over the size limit, or malformed text.
std::optional<KeyValues> readKeyValuesFile(const QString& path, QString* error = nullptr);

} // namespace Vantor
