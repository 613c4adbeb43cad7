// The KeyValues text reader: both layouts of Steam's files, strings, comments and
// blocks, and every way a file from the disk can be broken or too large.

#include "app_test_support.h"
#include "platform/keyvalues_text.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using Vantor::KeyValues;
using Vantor::KeyValuesLimits;

namespace {

// The entries as one line: key=value for a string, key{...} for a block, ";" between.
QString dump(const KeyValues& entries)
{
    // A block recurses, so "a" "1" "c" { "d" "e" } comes out as a=1;c{d=e}. Nothing is escaped
    // here: a test value holding ';', '=' or a brace would make two different trees look alike. An
    // empty list gives an empty string.
    QStringList parts;
    for (const Vantor::KeyValue& entry : entries)
        parts.append(entry.isBlock ? entry.key + '{' + dump(entry.children) + '}' : entry.key + '=' + entry.value);
    return parts.join(';');
}

// Either the entries read, or a refusal whose reason holds `error`.
void verifyRead(const std::optional<KeyValues>& read, const QString& reason, const QString& entries,
                const QString& error)
{
    // The expected error picks the branch, so a row that expects a refusal must name some part of
    // the reason. The check on `read` comes before *read because a failed QVERIFY2 returns at once
    // and keeps an empty optional from being dereferenced. That return leaves this helper alone,
    // not the test function, so callers make this their last step.
    if (error.isEmpty()) {
        QVERIFY2(read, qPrintable(reason));
        QCOMPARE(dump(*read), entries);
    } else {
        QVERIFY(!read);
        QVERIFY2(reason.contains(error), qPrintable(reason));
    }
}

// The leaf sits inside `depth` open blocks: nested(2) is "k" {"k" {"leaf" "1"}}.
QByteArray nested(int depth)
{
    return QByteArray("\"k\" {").repeated(depth) + QByteArray("\"leaf\" \"1\"") + QByteArray("}").repeated(depth);
}

} // namespace

// Qt Test runs the private slots and feeds a test the rows of the slot with the same name plus
// _data, so the two names must change together.
class KeyValuesTextTest : public QObject
{
    Q_OBJECT

private slots:
    void parsing_data();
    void parsing();
    void lookupIgnoresLetterCase();
    void files_data();
    void files();
};

void KeyValuesTextTest::parsing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("entries"); // as dump() writes them; empty with an error
    QTest::addColumn<QString>("error");   // a part of the reason; empty when accepted

    // A numbered key holds the path directly. The four backslashes in the C++ literal are two in
    // the text, which the reader turns into one.
    QTest::newRow("old layout") << QByteArray("\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\"1700000000\"\n"
                                              "\t\"1\"\t\"D:\\\\SteamLibrary\"\n}\n")
                                << "LibraryFolders{TimeNextStatsReport=1700000000;1=D:\\SteamLibrary}"
                                << "";
    // Here the numbered key opens a block instead. The empty label must survive as "label=", since
    // an empty string is still a value.
    QTest::newRow("new layout") << QByteArray(
        "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/s\"\n\t\t\"label\"\t\t\"\"\n"
        "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n}\n")
                                << "libraryfolders{0{path=/s;label=;apps{228980=1}}}"
                                << "";
    // A raw string, so the reader itself sees the backslashes. It decodes \", \\, \n and \t, while
    // the unknown \q keeps its backslash.
    QTest::newRow("escapes") << QByteArray(R"("k" "q\"b\\n\nt\tx\q")") << "k=q\"b\\n\nt\tx\\q"
                             << "";
    // The pair after "tail" must vanish, and the comment after the brace must stop at the line
    // end, or "d" "e" would be lost with it.
    QTest::newRow("comments") << QByteArray("// head\n\"a\" \"1\" // tail \"b\" \"2\"\n\"c\" { // in\n \"d\" \"e\" }")
                              << "a=1;c{d=e}"
                              << "";
    QTest::newRow("slashes in strings") << QByteArray("\"url\" \"a//b\" path /x/y") << "url=a//b;path=/x/y"
                                        << "";
    // A brace ends a bare word without any space: "a{" is a key and a block start, and "c}d" is a
    // value, a block end and the next key.
    QTest::newRow("bare words and braces") << QByteArray("a{b c}d e") << "a{b=c};d=e"
                                           << "";
    QTest::newRow("line end in a string") << QByteArray("\"k\" \"two\nlines\"") << "k=two\nlines"
                                          << "";
    QTest::newRow("UTF-8") << QByteArray("\"path\" \"D:\\\\ゲーム\"") << QString::fromUtf8("path=D:\\ゲーム") << "";
    // The result is a list with no entries, which differs from a refusal: the optional must hold a
    // value.
    QTest::newRow("empty text") << QByteArray(" \n// only a comment") << ""
                                << "";
    // Together with "too deep" this pins the limit from both sides: `depth` blocks are read, one
    // more is refused.
    QTest::newRow("deepest allowed") << nested(KeyValuesLimits::depth)
                                     << QString("k{").repeated(KeyValuesLimits::depth) + "leaf=1"
                                            + QString("}").repeated(KeyValuesLimits::depth)
                                     << "";
    // The limit is inclusive. The rows with stringBytes + 1 check the other side, once for a
    // quoted string and once for a bare word.
    QTest::newRow("longest string") << "k \"" + QByteArray(KeyValuesLimits::stringBytes, 'x') + '"'
                                    << "k=" + QString(KeyValuesLimits::stringBytes, 'x') << "";

    QTest::newRow("unterminated string") << QByteArray("\"k\" \"open") << ""
                                         << "not closed";
    // The last quote is escaped, so it belongs to the value and the text ends before a closing
    // quote comes.
    QTest::newRow("escaped closing quote") << QByteArray("\"k\" \"open\\\"") << ""
                                           << "not closed";
    // The one closing brace ends "b", which leaves "a" open at the end of the text.
    QTest::newRow("block not closed") << QByteArray("\"a\" { \"b\" { \"c\" \"d\" }") << ""
                                      << "not closed";
    QTest::newRow("brace without block") << QByteArray("\"a\" \"b\" }") << ""
                                         << "without a block";
    QTest::newRow("block without key") << QByteArray("{ \"a\" \"b\" }") << ""
                                       << "without a key";
    // The first two strings form a pair, so "c" is read as a key and the text ends where its value
    // should be.
    QTest::newRow("key without value at the end") << QByteArray("\"a\" \"b\" \"c\"") << ""
                                                  << "no value";
    QTest::newRow("key without value in a block") << QByteArray("\"a\" { \"c\" }") << ""
                                                  << "no value";
    QTest::newRow("too deep") << nested(KeyValuesLimits::depth + 1) << ""
                              << "nested deeper";
    QTest::newRow("string too long") << "k \"" + QByteArray(KeyValuesLimits::stringBytes + 1, 'x') + '"' << ""
                                     << "longer than";
    QTest::newRow("bare word too long") << "k " + QByteArray(KeyValuesLimits::stringBytes + 1, 'x') << ""
                                        << "longer than";
    // Spaces alone would be read as an empty text, so nothing but the size check can refuse this
    // row.
    QTest::newRow("text too large") << QByteArray(KeyValuesLimits::fileBytes + 1, ' ') << ""
                                    << "larger than";
}

void KeyValuesTextTest::parsing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, entries);
    QFETCH(QString, error);

    QString reason;
    const std::optional<KeyValues> read = Vantor::parseKeyValues(text, &reason);
    verifyRead(read, reason, entries, error);
}

void KeyValuesTextTest::lookupIgnoresLetterCase()
{
    const std::optional<KeyValues> read = Vantor::parseKeyValues("\"AppState\" { \"InstallDir\" \"FaceRig\" }");
    QVERIFY(read);
    // The file spells the key "InstallDir" and the lookup uses lower case. A key that is absent
    // gives a null pointer, as the last check shows.
    const Vantor::KeyValue* folder = read->front().child(u"installdir");
    QVERIFY(folder);
    QCOMPARE(folder->value, QStringLiteral("FaceRig"));
    QVERIFY(!read->front().child(u"appid"));
}

void KeyValuesTextTest::files_data()
{
    // Selects what files() puts at the path before reading. "missing" has no branch there, so
    // nothing is created for it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error"); // empty when read

    QTest::newRow("regular file") << "file"
                                  << "";
    QTest::newRow("missing file") << "missing"
                                  << "no such file";
    QTest::newRow("folder") << "folder"
                            << "not a regular file";
    QTest::newRow("named pipe") << "pipe"
                                << "not a regular file";
    // The content is a valid pair followed by fileBytes spaces, 7 bytes over the limit. A reader
    // that cut the file at the limit and parsed the rest would succeed and fail this row.
    QTest::newRow("oversized file") << "oversized"
                                    << "larger than";
    QTest::newRow("broken file") << "broken"
                                 << "not closed";
}

void KeyValuesTextTest::files()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    // A new folder for each row, so the entry made at the path by one row cannot meet that of the
    // next.
    QTemporaryDir dir;
    const QString path = dir.filePath("libraryfolders.vdf");
    if (kind == "file")
        TestSupport::writeFile(path, "\"libraryfolders\" { \"0\" \"/s\" }");
    else if (kind == "folder")
        TestSupport::makeFolder(path);
    else if (kind == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0); // opening it would block
    else if (kind == "oversized")
        TestSupport::writeFile(path, "\"a\" \"b\"" + QByteArray(KeyValuesLimits::fileBytes, ' '));
    else if (kind == "broken")
        TestSupport::writeFile(path, "\"libraryfolders\" { \"0\" \"/s");

    QString reason;
    const std::optional<KeyValues> read = Vantor::readKeyValuesFile(path, &reason);
    verifyRead(read, reason, QStringLiteral("libraryfolders{0=/s}"), error);
}

// The class is declared in a .cpp file, so the moc output has to be included after it or the
// Q_OBJECT members would not link.
QTEST_MAIN(KeyValuesTextTest)
#include "tst_keyvalues_text.moc"
