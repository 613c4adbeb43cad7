/*
 * Parses nested key/value text, with quoted or bare words and blocks in braces, into a tree of
 * entries under fixed size and depth limits. A file is checked and loaded first, then its bytes go
 * to KeyValuesReader, where next() cuts tokens and readEntries() pairs them, calling itself for
 * each block. Inside the reader, false means that m_error is set; it travels up unchanged to
 * readAll, which adds the line and discards what was read so far.
 */
#include "keyvalues_text.h"

#include <QFile>
#include <QFileInfo>

namespace Vantor {

const KeyValue* KeyValue::child(QStringView name) const
{
    // Of several entries with the same name the first is returned. The pointer leads into
    // `children` and holds only while that list is unchanged.
    for (const KeyValue& entry : children) {
        if (QStringView(entry.key).compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

namespace {

enum class TokenKind { End, String, Open, Close };

struct Token
{
    TokenKind kind = TokenKind::End;
    QString text;
};

// A recursive reader whose depth is bounded by the limit, so no input can exhaust the stack.
class KeyValuesReader
{
public:
    explicit KeyValuesReader(const QByteArray& text)
        : m_text(text)
    {
    }

    std::optional<KeyValues> readAll(QString* error)
    {
        KeyValues entries;
        // On failure m_line is where reading stopped, not where the trouble began: a quote that is
        // never closed is reported at the last line of the text.
        if (!readEntries(&entries, 0)) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(m_line).arg(m_error);
            return std::nullopt;
        }
        return entries;
    }

private:
    // Returns false so that a caller can record the reason and give up in one statement.
    bool fail(const QString& reason)
    {
        m_error = reason;
        return false;
    }

    bool atEnd() const { return m_position >= m_text.size(); }
    // Looking past the end gives '\0', so the test for "//" needs no range check. A real zero byte
    // looks the same, which is why loops ask atEnd() instead.
    char peek(int ahead = 0) const { return m_position + ahead < m_text.size() ? m_text.at(m_position + ahead) : '\0'; }
    // All advancing goes through here, which keeps m_line right. The caller must have made sure
    // that the text is not at its end.
    char take()
    {
        const char c = m_text.at(m_position++);
        if (c == '\n')
            ++m_line;
        return c;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
    static bool endsBareWord(char c) { return isSpace(c) || c == '{' || c == '}' || c == '"'; }

    void skipSpaceAndComments()
    {
        while (!atEnd()) {
            if (isSpace(peek())) {
                take();
            } else if (peek() == '/' && peek(1) == '/') {
                // The newline is left for the next round, which takes it as space and counts the
                // line.
                while (!atEnd() && peek() != '\n')
                    take();
            } else {
                return;
            }
        }
    }

    bool append(QByteArray* bytes, char c)
    {
        // Checked before adding, so a string of exactly the limit is accepted. An escape pair
        // counts as the one byte it becomes.
        if (bytes->size() >= KeyValuesLimits::stringBytes)
            return fail(QStringLiteral("a string is longer than %1 bytes").arg(KeyValuesLimits::stringBytes));
        bytes->append(c);
        return true;
    }

    bool readQuoted(QByteArray* bytes)
    {
        take(); // the opening quote
        while (!atEnd()) {
            char c = take();
            if (c == '"')
                return true;
            if (c == '\\' && !atEnd()) {
                const char escaped = peek();
                // Before any other character the backslash stays as text: "C:\Games" keeps it,
                // while a doubled one becomes one.
                if (escaped == '"' || escaped == '\\' || escaped == 'n' || escaped == 't') {
                    take();
                    c = escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                }
            }
            if (!append(bytes, c))
                return false;
        }
        return fail(QStringLiteral("a quoted string is not closed"));
    }

    bool readBare(QByteArray* bytes)
    {
        // A bare word gets at least one character, because next() has already ruled out the end,
        // space, braces and a quote. Slashes do not end it, so a//b is one word.
        while (!atEnd() && !endsBareWord(peek())) {
            if (!append(bytes, take()))
                return false;
        }
        return true;
    }

    bool next(Token* token)
    {
        skipSpaceAndComments();
        token->text.clear();
        if (atEnd()) {
            token->kind = TokenKind::End;
            return true;
        }
        if (peek() == '{' || peek() == '}') {
            token->kind = take() == '{' ? TokenKind::Open : TokenKind::Close;
            return true;
        }
        QByteArray bytes;
        if (!(peek() == '"' ? readQuoted(&bytes) : readBare(&bytes)))
            return false;
        token->kind = TokenKind::String;
        // Decoded only once the string is complete, so a character of several bytes is never
        // split.
        token->text = QString::fromUtf8(bytes);
        return true;
    }

    // Reads entries up to the end of the text (depth 0) or up to the brace that closes
    // the block they are in.
    bool readEntries(KeyValues* entries, int depth)
    {
        Token key;
        for (;;) {
            if (!next(&key))
                return false;
            if (key.kind == TokenKind::End)
                return depth == 0 || fail(QStringLiteral("a block is not closed"));
            // The brace is consumed here, by the call that reads the block's inside, so the outer
            // call goes on right after it.
            if (key.kind == TokenKind::Close)
                return depth > 0 || fail(QStringLiteral("a closing brace without a block"));
            if (key.kind == TokenKind::Open)
                return fail(QStringLiteral("a block without a key"));

            KeyValue entry;
            entry.key = key.text;
            Token value;
            if (!next(&value))
                return false;
            if (value.kind == TokenKind::End || value.kind == TokenKind::Close)
                return fail(QStringLiteral("the key \"%1\" has no value").arg(entry.key));
            if (value.kind == TokenKind::Open) {
                // Tested before the call that would go deeper. The top level is depth 0, so in a {
                // b { c 1 } } the entry c is read at depth 2.
                if (depth + 1 > KeyValuesLimits::depth)
                    return fail(QStringLiteral("blocks are nested deeper than %1").arg(KeyValuesLimits::depth));
                entry.isBlock = true;
                if (!readEntries(&entry.children, depth + 1))
                    return false;
            } else {
                entry.value = value.text;
            }
            // An entry joins the list only when its value or whole block has been read.
            entries->push_back(std::move(entry));
        }
    }

    // Only a reference is kept, so the text must outlive the reader.
    const QByteArray& m_text;
    int m_position = 0;
    int m_line = 1;
    QString m_error;
};

} // namespace

std::optional<KeyValues> parseKeyValues(const QByteArray& text, QString* error)
{
    if (text.size() > KeyValuesLimits::fileBytes) {
        if (error)
            *error = QStringLiteral("the text is larger than %1 bytes").arg(KeyValuesLimits::fileBytes);
        return std::nullopt;
    }
    return KeyValuesReader(text).readAll(error);
}

std::optional<KeyValues> readKeyValuesFile(const QString& path, QString* error)
{
    const auto refuse = [error](const QString& reason) -> std::optional<KeyValues> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(QStringLiteral("there is no such file"));
    if (!info.isFile())
        return refuse(QStringLiteral("it is not a regular file"));
    if (info.size() > KeyValuesLimits::fileBytes)
        return refuse(QStringLiteral("it is larger than %1 bytes").arg(KeyValuesLimits::fileBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    // One byte more than the limit shows a file that grew since it was measured.
    const QByteArray text = file.read(KeyValuesLimits::fileBytes + 1);
    // If the extra byte was there, the size check in parseKeyValues refuses the text, so a cut-off
    // file is not parsed as if it were whole.
    return parseKeyValues(text, error);
}

} // namespace Vantor
