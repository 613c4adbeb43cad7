// InfoManager: cc_names_<model>.cfg and the icon file.

#include "app_test_support.h"
#include "info_manager.h"

#include <QTemporaryDir>
#include <QtTest>

using TestSupport::LogEntry;
using TestSupport::LogRecorder;
using TestSupport::readFile;
using TestSupport::writeFile;

// InfoManager keeps a name, a description and an icon path and exchanges them with a model's
// folder. The tests go each way separately: set the fields, write and compare the file's exact
// bytes, or plant a file, read it and compare the fields. The texts and the icon take different
// routes, writeSettingFile() and readSettingFile() against saveIcon() and loadIcon(). The log is
// compared as well, since it is how these calls report success or refusal.
class InfoManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void writtenFile_data();
    void writtenFile();
    void nothingToWrite();

    void readBack_data();
    void readBack();
    void readEmptiesFieldsWithoutFile();

    void loadIcon();
    void saveIcon_data();
    void saveIcon();
    void saveIconIntoItsOwnPlace();
    void saveIconKeepsOldIconWhenCopyFails();
    // Both tests for unusable names draw on one shared table, so a name added there is tried for
    // writing and for reading.
    void unusableModelNameWritesNothing_data() { TestSupport::addUnusableModelNameRows(); }
    void unusableModelNameWritesNothing();
    void unusableModelNameReadsNothing_data() { TestSupport::addUnusableModelNameRows(); }
    void unusableModelNameReadsNothing();

private:
    QString path(const QString& relative) const { return m_dir->filePath(relative); }
    QScopedPointer<QTemporaryDir> m_dir;
};

void InfoManagerTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void InfoManagerTest::writtenFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QByteArray>("expected");
    // What getDesc() returns after writing, which is not always what was set.
    QTest::addColumn<QString>("storedDesc");

    QTest::newRow("name and description")
        << "Avatar"
        << "A friendly face"
        << QByteArray(
               "set_friendly_name avatar 'Avatar'\nset_avatar_skin_description avatar default 'A friendly face'\n")
        << "A friendly face";
    // Each command has to stay on one line, so line ends become "<br>". Writing also changes the
    // stored description: getDesc() then returns the "<br>" form, not the text that was set.
    QTest::newRow("three lines become one")
        << "Avatar"
        << "one\ntwo\nthree"
        << QByteArray(
               "set_friendly_name avatar 'Avatar'\nset_avatar_skin_description avatar default 'one<br>two<br>three'\n")
        << "one<br>two<br>three";
    // One filled field is enough for the file to be written; the empty one still gets its line,
    // with nothing between the quotes.
    QTest::newRow("empty name")
        << ""
        << "desc" << QByteArray("set_friendly_name avatar ''\nset_avatar_skin_description avatar default 'desc'\n")
        << "desc";
    // Quotes inside a value are not escaped. "%1" in the name has to survive as well: filling the
    // line with chained arg() calls would put the description in its place.
    QTest::newRow("apostrophes, Japanese and placeholders unchanged")
        << "アバター's %1"
        << "it's %2"
        << QString("set_friendly_name avatar 'アバター's %1'\nset_avatar_skin_description avatar default 'it's %2'\n")
               .toUtf8()
        << "it's %2";
    // CR LF counts as one break: "one\r\ntwo\rthree" gets two "<br>", not three.
    QTest::newRow("carriage returns break lines too")
        << "two\rlines"
        << "one\r\ntwo\rthree"
        << QByteArray("set_friendly_name avatar 'two<br>lines'\nset_avatar_skin_description avatar default "
                      "'one<br>two<br>three'\n")
        << "one<br>two<br>three";
    // An unconverted break would cut the name's command in two.
    QTest::newRow("name with a line break stays on one line")
        << "two\nlines"
        << "" << QByteArray("set_friendly_name avatar 'two<br>lines'\nset_avatar_skin_description avatar default ''\n")
        << "";
}

void InfoManagerTest::writtenFile()
{
    QFETCH(QString, name);
    QFETCH(QString, desc);
    QFETCH(QByteArray, expected);
    QFETCH(QString, storedDesc);

    InfoManager info;
    LogRecorder log(&info);
    info.setName(name);
    info.setDesc(desc);
    info.writeSettingFile(m_dir->path(), QStringLiteral("avatar"));

    const QString file = path(QStringLiteral("cc_names_avatar.cfg"));
    QCOMPARE(readFile(file), expected);
    QCOMPARE(info.getDesc(), storedDesc);
    // The whole list is compared, so one message with the full path is expected and nothing else.
    QCOMPARE(log.entries, (QList<LogEntry>{{"info", file + "を書き出しました。"}}));
}

void InfoManagerTest::nothingToWrite()
{
    InfoManager info;
    LogRecorder log(&info);
    // An icon alone is no reason to write the file; name and description are both still empty.
    info.setIcon(QStringLiteral("/some/icon.png"));
    const QString file = path(QStringLiteral("cc_names_avatar.cfg"));
    // An earlier file shows the difference between leaving it alone and overwriting it with empty
    // values.
    writeFile(file, "earlier\n");
    info.writeSettingFile(m_dir->path(), QStringLiteral("avatar"));
    QCOMPARE(readFile(file), QByteArray("earlier\n"));
    QVERIFY(log.entries.isEmpty());
}

void InfoManagerTest::readBack_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("desc");
    // The log shows a value as it stands in the file, before "<br>" is turned back into line ends.
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("own output") << QByteArray(
        "set_friendly_name avatar 'Avatar'\nset_avatar_skin_description avatar default 'one<br>two<br>three'\n")
                                << "Avatar"
                                << "one\ntwo\nthree"
                                << QStringList{"friendly_name:    Avatar", "skin_description: one<br>two<br>three"};
    // Blank lines and CR LF do not get in the way. A name that is present but empty is still
    // logged, unlike a missing one.
    QTest::newRow("empty name, CR LF, blank lines")
        << QByteArray("\r\n\r\nset_friendly_name avatar ''\r\n\r\nset_avatar_skin_description avatar default 'x'\r\n")
        << ""
        << "x" << QStringList{"friendly_name:    ", "skin_description: x"};
    // The description is looked for only after the name line, so one that stands earlier is passed
    // over.
    QTest::newRow("description before the name is not found")
        << QByteArray("set_avatar_skin_description avatar default 'early'\nset_friendly_name avatar 'N'\n") << "N"
        << "" << QStringList{"friendly_name:    N"};
    // Without a name line the search for it uses up the file, so the description is not found and
    // nothing is logged.
    QTest::newRow("no name line, no description")
        << QByteArray("set_avatar_skin_description avatar default 'lonely'\n") << ""
        << "" << QStringList{};
    // Quotes are optional and are taken off at each end by itself: 'open end gives "open end".
    QTest::newRow("unquoted and half-quoted values")
        << QByteArray("set_friendly_name avatar plain name\nset_avatar_skin_description avatar default 'open end\n")
        << "plain name"
        << "open end" << QStringList{"friendly_name:    plain name", "skin_description: open end"};
    // "avatar2" begins with "avatar". Only the space after the model name keeps its line from
    // being taken for this model's.
    QTest::newRow("other model names need the space")
        << QByteArray("set_friendly_name avatar2 'No'\nset_friendly_name avatar 'Yes'\n") << "Yes"
        << "" << QStringList{"friendly_name:    Yes"};
    // Only the outer quotes go. The model name turns up again inside both values and must not
    // shift the place where a value begins.
    QTest::newRow("apostrophes inside the values")
        << QByteArray("set_friendly_name avatar 'avatar's name'\n"
                      "set_avatar_skin_description avatar default 'it's the avatar's desc'\n")
        << "avatar's name"
        << "it's the avatar's desc"
        << QStringList{"friendly_name:    avatar's name", "skin_description: it's the avatar's desc"};
    QTest::newRow("line breaks in the name")
        << QString("set_friendly_name avatar 'ヴァンタ<br>ちゃん 2号'\n").toUtf8() << "ヴァンタ\nちゃん 2号"
        << "" << QStringList{"friendly_name:    ヴァンタ<br>ちゃん 2号"};
    // The byte order mark stands before the first command, which has to be recognised all the
    // same. The second name line is ignored.
    QTest::newRow("first match wins, UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBFset_friendly_name avatar '名前'\nset_friendly_name avatar 'second'\n") << "名前"
        << "" << QStringList{"friendly_name:    名前"};
}

void InfoManagerTest::readBack()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(QString, desc);
    QFETCH(QStringList, messages);

    writeFile(path(QStringLiteral("cc_names_avatar.cfg")), content);
    InfoManager info;
    // Stands for the icon of a model handled earlier; reading has to empty it.
    info.setIcon(QStringLiteral("/old/icon.png"));
    LogRecorder log(&info);
    info.readSettingFile(m_dir->path(), QStringLiteral("avatar"));

    QCOMPARE(info.getName(), name);
    QCOMPARE(info.getDesc(), desc);
    // The settings file holds no icon, so the field stays empty until loadIcon() fills it.
    QCOMPARE(info.getIcon(), QString());
    QCOMPARE(log.texts("info"), messages);
}

// The fields are emptied even when there is no file, so the values of one model do not carry over
// to the next.
void InfoManagerTest::readEmptiesFieldsWithoutFile()
{
    InfoManager info;
    info.setName(QStringLiteral("n"));
    info.setDesc(QStringLiteral("d"));
    info.setIcon(QStringLiteral("i"));
    info.readSettingFile(m_dir->path(), QStringLiteral("avatar"));
    QCOMPARE(info.getName(), QString());
    QCOMPARE(info.getDesc(), QString());
    QCOMPARE(info.getIcon(), QString());
}

void InfoManagerTest::loadIcon()
{
    InfoManager info;
    LogRecorder log(&info);
    // Without an icon file in the folder loadIcon() keeps the chosen path and logs nothing,
    // whereas readSettingFile() empties the field.
    info.setIcon(QStringLiteral("/chosen.png"));
    info.loadIcon(m_dir->path(), QStringLiteral("avatar"));
    QCOMPARE(info.getIcon(), QStringLiteral("/chosen.png"));
    QVERIFY(log.entries.isEmpty());

    const QString icon = path(QStringLiteral("ico_avatar.png"));
    writeFile(icon, "png");
    // An icon file in the folder takes the place of the path that was chosen before.
    info.loadIcon(m_dir->path(), QStringLiteral("avatar"));
    QCOMPARE(info.getIcon(), icon);
    QCOMPARE(log.entries, (QList<LogEntry>{{"info", "icon_filepath:    " + icon}}));
}

void InfoManagerTest::saveIcon_data()
{
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<QString>("savedName");
    QTest::newRow("png") << "face.png"
                         << "ico_avatar.png";
    // The suffix is taken over as it is, so "face.PNG" becomes "ico_avatar.PNG".
    QTest::newRow("suffix keeps its case") << "face.PNG"
                                           << "ico_avatar.PNG";
    QTest::newRow("last suffix only") << "my.face.jpeg"
                                      << "ico_avatar.jpeg";
}

void InfoManagerTest::saveIcon()
{
    QFETCH(QString, iconName);
    QFETCH(QString, savedName);

    const QString icon = path(QStringLiteral("pictures/") + iconName);
    writeFile(icon, "picture bytes");
    const QString exportFolder = path(QStringLiteral("export"));
    // Creates the export folder and puts an older icon where the new one goes, so the copy has to
    // replace a file.
    writeFile(exportFolder + "/" + savedName, "older icon");

    InfoManager info;
    LogRecorder log(&info);
    info.setIcon(icon);
    info.saveIcon(exportFolder, QStringLiteral("avatar"));

    const QString target = exportFolder + "/" + savedName;
    QCOMPARE(readFile(target), QByteArray("picture bytes"));
    QCOMPARE(log.entries, (QList<LogEntry>{{"info", target + "にアイコンを保存しました。"}}));

    log.entries.clear();
    // The icon path stays set while its file is gone, which is reported as an error; having no
    // icon path at all is not, as the end of this test shows.
    QVERIFY(QFile::remove(icon));
    info.saveIcon(exportFolder, QStringLiteral("avatar"));
    QCOMPARE(log.entries, (QList<LogEntry>{{"error", "アイコンの元ファイルが存在しません。"}}));

    log.entries.clear();
    // Puts the source back, so that the next failure can only come from the target folder.
    writeFile(icon, "picture bytes");
    QTest::ignoreMessage(QtDebugMsg, "コピー先のディレクトリ生成に失敗しました");
    // The parent "no" is missing too. Only the last folder of the path may be created, so this
    // fails, and the check below makes sure that "no" was not made on the way.
    info.saveIcon(path(QStringLiteral("no/parent")), QStringLiteral("avatar"));
    QCOMPARE(log.entries, (QList<LogEntry>{{"error", "コピー先のフォルダを作成できませんでした。"
                                                         + path(QStringLiteral("no/parent"))}}));
    log.entries.clear();
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("no"))));

    info.setIcon(QString());
    // Without an icon the call returns before it creates the folder; "never" could be created
    // here, since its parent exists.
    info.saveIcon(path(QStringLiteral("never")), QStringLiteral("avatar"));
    QVERIFY(log.entries.isEmpty());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("never"))));
}

void InfoManagerTest::saveIconIntoItsOwnPlace()
{
    const QString icon = path(QStringLiteral("model/ico_avatar.png"));
    writeFile(icon, "icon");
    InfoManager info;
    LogRecorder log(&info);
    // The same file written with backslashes. The path has to be converted before it is used and
    // compared with the target: unconverted, it would name no existing file here and log an error.
    info.setIcon(QString(icon).replace('/', '\\'));
    info.saveIcon(path(QStringLiteral("model")), QStringLiteral("avatar"));
    // Source and target are one file, so nothing is copied and nothing is reported.
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(readFile(icon), QByteArray("icon"));
}

void InfoManagerTest::saveIconKeepsOldIconWhenCopyFails()
{
    const QString icon = path(QStringLiteral("big.png"));
    writeFile(icon, QByteArray(4096, 'p'));
    const QString target = path(QStringLiteral("export/ico_avatar.png"));
    writeFile(target, "old");

    InfoManager info;
    LogRecorder log(&info);
    info.setIcon(icon);
    {
        // The icon has 4096 bytes and the limit stops the copy at 1024, so it fails partway.
        TestSupport::FileSizeLimit limit(1024);
        info.saveIcon(path(QStringLiteral("export")), QStringLiteral("avatar"));
    }
    QCOMPARE(readFile(target), QByteArray("old"));
    QCOMPARE(log.entries.size(), 1);
    QCOMPARE(log.entries[0].first, QStringLiteral("error"));
    // Only the target path is looked for in the message, not its full wording.
    QVERIFY(log.entries[0].second.contains(target));
}

void InfoManagerTest::unusableModelNameWritesNothing()
{
    QFETCH(QString, modelName);
    writeFile(path(QStringLiteral("pictures/face.png")), "picture bytes");
    const QString out = path(QStringLiteral("Mod/VP/PC_CustomData/Objects/avatar"));
    // Planted: "ico_" or "cc_names_" + "../../evil" would lead out of the folder.
    TestSupport::makeFolder(out + "/ico_..");
    TestSupport::makeFolder(out + "/cc_names_..");
    // Taken after the folders are planted and before the calls, so that any new entry in the
    // temporary folder shows up as a difference.
    const QStringList before = TestSupport::treeOf(m_dir->path());
    InfoManager info;
    LogRecorder log(&info);
    info.setName(QStringLiteral("Avatar"));
    info.setIcon(path(QStringLiteral("pictures/face.png")));

    info.saveIcon(out, modelName);
    info.writeSettingFile(out, modelName);

    QCOMPARE(TestSupport::treeOf(m_dir->path()), before);
    const LogEntry refused{"error", "モデル名がファイル名に使えないため書き出しませんでした。"};
    // Both calls check the name themselves and log their own refusal, hence the same entry twice.
    QCOMPARE(log.entries, (QList<LogEntry>{refused, refused}));
}

void InfoManagerTest::unusableModelNameReadsNothing()
{
    QFETCH(QString, modelName);
    const QString folder = path(QStringLiteral("Objects/avatar"));
    // Planted where "cc_names_" or "ico_" + "../../evil" would lead.
    writeFile(folder + "/evil.cfg", "set_friendly_name ../../evil 'Planted'\n");
    writeFile(folder + "/evil.png", "png");
    // The system follows "cc_names_../../evil.cfg" only if a folder called "cc_names_.." exists:
    // into it, back up by "..", then to evil.cfg in `folder`. Without these two folders the reads
    // would fail anyway and the test would prove nothing.
    TestSupport::makeFolder(folder + "/cc_names_..");
    TestSupport::makeFolder(folder + "/ico_..");
    InfoManager info;
    LogRecorder log(&info);

    info.readSettingFile(folder, modelName);
    info.loadIcon(folder, modelName);

    QCOMPARE(info.getName(), QString());
    QCOMPARE(info.getIcon(), QString());
    // One entry for two calls: readSettingFile() reports the unusable name, loadIcon() ignores it
    // silently.
    QCOMPARE(log.entries,
             (QList<LogEntry>{{"error", "モデル名がファイル名に使えないため設定ファイルを読み込みませんでした。"}}));
}

QTEST_GUILESS_MAIN(InfoManagerTest)
#include "tst_info_manager.moc"
