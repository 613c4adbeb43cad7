// The text routines of the command files.

#include "app_test_support.h"
#include "text_file.h"

#include <QTemporaryDir>
#include <QtTest>

using TestSupport::readFile;
using TestSupport::writeFile;

class TextFileTest : public QObject
{
    Q_OBJECT

private slots:
    void readLines_data();
    void readLines();
    void readMissingOrUnreadable();
    void writeWholeFile();
};

// Each row gives the raw bytes of a file and the lines expected from it, so encodings and line
// ends are tested exactly as stored.
void TextFileTest::readLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    // Only lines of length zero are dropped; the line of two spaces stays. The last line counts
    // although no line end follows it.
    QTest::newRow("empty lines dropped, spaces kept") << QByteArray("\n\na\n  \n\nb") << QStringList{"a", "  ", "b"};
    QTest::newRow("UTF-8") << QString("名前\n").toUtf8() << QStringList{"名前"};
    QTest::newRow("UTF-8 byte-order mark skipped") << QByteArray("\xEF\xBB\xBFx\n") << QStringList{"x"};
    // The length is given because the text contains zero bytes, at which QByteArray would
    // otherwise stop.
    QTest::newRow("UTF-16 byte-order mark selects UTF-16") << QByteArray("\xFF\xFEh\0i\0\n\0", 8) << QStringList{"hi"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TextFileTest::readLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    writeFile(dir.filePath("f.cfg"), content);
    QCOMPARE(Vantor::readTextLines(dir.filePath("f.cfg")), lines);
}

void TextFileTest::readMissingOrUnreadable()
{
    QTemporaryDir dir;
    // Has to be set before the call, and the test fails if the message does not come. Both
    // failures return an empty list, so the message tells them apart.
    QTest::ignoreMessage(QtDebugMsg, "cfgが存在しません");
    QCOMPARE(Vantor::readTextLines(dir.filePath("missing.cfg")), QStringList{});

    TestSupport::makeFolder(dir.filePath("folder.cfg")); // exists, but cannot be read as a file
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^cfg開くのに失敗しました:"));
    QCOMPARE(Vantor::readTextLines(dir.filePath("folder.cfg")), QStringList{});
}

void TextFileTest::writeWholeFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("f.cfg");
    // These 30 bytes are replaced by 7, so anything left of the old content would show in the
    // comparison.
    writeFile(file, "a much longer earlier content\n");
    QVERIFY(Vantor::writeTextFile(file, QStringLiteral("名前\n")));
    QCOMPARE(readFile(file), QString("名前\n").toUtf8()); // no byte-order mark, truncated

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ファイル\\(cfg\\)オープンエラー:"));
    // The folder missing does not exist, and writing reports the failure instead of creating it.
    QVERIFY(!Vantor::writeTextFile(dir.filePath("missing/f.cfg"), QStringLiteral("x")));
}

QTEST_GUILESS_MAIN(TextFileTest)
#include "tst_text_file.moc"
