// Replacing a file through a temporary one beside it: the writes of a registration.

#include "app_test_support.h"
#include "file_copy.h"
#include "file_replacement.h"
#include "text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>

using TestSupport::readFile;
using TestSupport::treeOf;
using TestSupport::writeFile;

// Replaces `destination` by one of the writers; `sandbox` holds what the writer reads.
using Replace = std::function<bool(const QString& sandbox, const QString& destination, QString* error)>;
// Lets a QVariant hold the function, which addColumn() and QFETCH need. It has to follow the alias
// and come before the first use as a column.
Q_DECLARE_METATYPE(Replace)

class FileReplacementTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    // Both tests take their rows from writers_data(), so a writer added there is checked for links
    // and for failures alike.
    void linkAtTheDestinationIsReplacedNotFollowed_data() { writers_data(); }
    void linkAtTheDestinationIsReplacedNotFollowed();
    void failureKeepsTheOldFileAndNamesTheSystemsReason_data() { writers_data(); }
    void failureKeepsTheOldFileAndNamesTheSystemsReason();

    void copyRefusesLinksAndPipes();
    void leftoverNames_data();
    void leftoverNames();
    void leftoversAreRemovedBelowAFolder();

private:
    void writers_data();
    QString path(const QString& relative) const { return m_dir->filePath(relative); }

    QScopedPointer<QTemporaryDir> m_dir;
};

void FileReplacementTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void FileReplacementTest::writers_data()
{
    // The writers get their folder as an argument when they are called, since no temporary folder
    // exists while the table is filled.
    QTest::addColumn<Replace>("replace");
    QTest::addColumn<QString>("reason"); // what a failed write gives back
    // The text writer reports its reason on the debug output only.
    QTest::newRow("text file") << Replace([](const QString&, const QString& destination, QString*) {
        // 4096 ASCII letters make 4096 bytes: the size the link test expects, and more than the
        // 1024 bytes the failure test allows.
        return Vantor::writeTextFile(destination, QString(4096, QLatin1Char('t')));
    }) << QString();
    // Makes its source on the first call only. Under the size limit that write would fail before
    // the copy began, so the failure test puts source.bin in place beforehand. The reason is the
    // system's own text for a write beyond the limit.
    QTest::newRow("file copy") << Replace([](const QString& sandbox, const QString& destination, QString* error) {
        const QString source = sandbox + QStringLiteral("/source.bin");
        if (!QFileInfo::exists(source))
            writeFile(source, QByteArray(4096, 's'));
        return Vantor::copyFileReplacing(source, destination, error);
    }) << QStringLiteral("File too large");
}

void FileReplacementTest::linkAtTheDestinationIsReplacedNotFollowed()
{
    QFETCH(Replace, replace);
    // Lies outside "out", so that the list of that folder shows the replaced file alone.
    writeFile(path("elsewhere/secret"), "must stay");
    TestSupport::makeFolder(path("out"));
    QVERIFY(QFile::link(path("elsewhere/secret"), path("out/cc_avatar.cfg")));

    // Also shows that a caller who does not want the reason may pass no error string.
    QVERIFY(replace(m_dir->path(), path("out/cc_avatar.cfg"), nullptr));

    QCOMPARE(readFile(path("elsewhere/secret")), QByteArray("must stay"));
    // Reading through a link that had stayed would give the new content too, so the link itself
    // has to be checked.
    QVERIFY(!QFileInfo(path("out/cc_avatar.cfg")).isSymLink());
    QCOMPARE(readFile(path("out/cc_avatar.cfg")).size(), 4096);
    // The temporary file has taken the destination's name and left nothing beside it.
    QCOMPARE(treeOf(path("out")), QStringList{"cc_avatar.cfg"});
}

void FileReplacementTest::failureKeepsTheOldFileAndNamesTheSystemsReason()
{
    QFETCH(Replace, replace);
    QFETCH(QString, reason);
    writeFile(path("out/avatar.moc3"), "old");
    QString error;
    // Starts as true, so that only a writer reporting failure gets past the check below.
    bool replaced = true;
    writeFile(path("source.bin"), QByteArray(4096, 's')); // the copy's source, made before the limit
    {
        // The writers need 4096 bytes and stop at 1024. The block ends before the checks, so the
        // limit does not affect them or the test's own output.
        TestSupport::FileSizeLimit limit(1024); // as a full disk would
        replaced = replace(m_dir->path(), path("out/avatar.moc3"), &error);
    }
    QVERIFY(!replaced);
    // The new content goes to the temporary file first, so a write that breaks off does not touch
    // the old one.
    QCOMPARE(readFile(path("out/avatar.moc3")), QByteArray("old"));
    QCOMPARE(treeOf(path("out")), QStringList{"avatar.moc3"}); // no temporary file stays
    // For the text writer both are empty; the copy has to pass on the system's text.
    QCOMPARE(error, reason);
}

void FileReplacementTest::copyRefusesLinksAndPipes()
{
    writeFile(path("model/real.moc3"), "moc");
    QVERIFY(QFile::link(path("model/real.moc3"), path("model/link.moc3")));
    // Opening a pipe for reading normally waits for a writer, and there is none here. The copy has
    // to look at the kind of file first, or the test would hang.
    QCOMPARE(mkfifo(QFile::encodeName(path("model/pipe.moc3")).constData(), 0600), 0);

    for (const char* name : {"link.moc3", "pipe.moc3"}) {
        QString error;
        // The link leads to a regular file and is refused all the same: what counts is the entry
        // itself, not what it points to.
        QVERIFY(!Vantor::copyFileReplacing(path("model/") + name, path("out/") + name, &error));
        QCOMPARE(error, path("model/") + name + ": 通常のファイルではありません");
    }
    // The refusal comes before anything is made on the destination side, its folder included.
    QVERIFY(!QFileInfo::exists(path("out")));
}

void FileReplacementTest::leftoverNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftover");
    // A leftover is a name of at least one character, the mark ".vantor-partial-" and exactly six
    // letters or digits up to the end. The rows below break one part at a time.
    QTest::newRow("temporary of a command file") << "cc_avatar.cfg.vantor-partial-Ab3dE9" << true;
    // The name before the mark may begin with a dot, and the six characters may all be digits.
    QTest::newRow("temporary of a hidden file") << ".x.vantor-partial-000000" << true;
    QTest::newRow("the file itself") << "cc_avatar.cfg" << false;
    QTest::newRow("five random letters") << "a.vantor-partial-Ab3dE" << false;
    QTest::newRow("seven random letters") << "a.vantor-partial-Ab3dE9x" << false;
    // Nothing stands before the mark, so no file can be named that this was the temporary of.
    QTest::newRow("no name before the mark") << ".vantor-partial-Ab3dE9" << false;
    QTest::newRow("another program's temporary") << "cc_avatar.cfg.Ab3dE9" << false;
    // In a regular expression "$" also matches before a final line end, so a pattern closed that
    // way would accept this name.
    QTest::newRow("a line end after the random letters") << "a.vantor-partial-Ab3dE9\n" << false;
}

void FileReplacementTest::leftoverNames()
{
    QFETCH(QString, name);
    QFETCH(bool, leftover);
    QCOMPARE(Vantor::isReplacementLeftover(name), leftover);
}

void FileReplacementTest::leftoversAreRemovedBelowAFolder()
{
    // Two leftovers lie below "out", one of them two folders deep, and one lies outside.
    // "notes.Ab3dE9" has a matching ending but no mark and has to stay.
    for (const char* file : {"out/cc_avatar.cfg", "out/cc_avatar.cfg.vantor-partial-Ab3dE9",
                             "out/motions/sub/idle.motion3.json.vantor-partial-zzzzzz", "out/notes.Ab3dE9",
                             "elsewhere/x.vantor-partial-Ab3dE9"})
        writeFile(path(file));
    // Makes the outside leftover reachable from "out", but only through a link.
    QVERIFY(QFile::link(path("elsewhere"), path("out/linked")));

    Vantor::removeReplacementLeftovers(path("out"));

    // Both leftovers are gone, while "motions/sub/" stays although it is now empty. The link is
    // listed as a folder without its contents.
    QCOMPARE(treeOf(path("out")),
             (QStringList{"cc_avatar.cfg", "linked/", "motions/", "motions/sub/", "notes.Ab3dE9"}));
    QVERIFY(QFileInfo::exists(path("elsewhere/x.vantor-partial-Ab3dE9"))); // links are not followed
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(FileReplacementTest)
#include "tst_file_replacement.moc"
