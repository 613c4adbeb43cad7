// ModelDirectory: accepting a model, remembering it, and copying its folder.

#include "app_test_support.h"
#include "model_directory.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <iostream>
#include <sstream>

#include <sys/stat.h>

using TestSupport::LogEntry;
using TestSupport::LogRecorder;
using TestSupport::readFile;
using TestSupport::treeOf;
using TestSupport::writeFile;

// The tests share the fixture members below, which init() renews and cleanup() releases around
// each test and each data row. Most tests open a model, attach a LogRecorder afterwards so the
// opening is not in the log, then act and compare the exact entries.
class ModelDirectoryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setModel_data();
    void setModel();
    void refusedModelChangesNothing();
    void refusedModelName_data();
    void refusedModelName();
    void lastPath();

    void saveDirSelection();
    void saveDirListedFilesKeepTheirFolders();
    void saveDirRefusesPathsOutsideTheModel_data();
    void saveDirRefusesPathsOutsideTheModel();
    void saveDirTwiceReplacesAndKeepsExtras();
    void saveDirIntoTheModelFolderItself();
    void saveDirKeepsGoingWhenACopyFails();
    void saveDirSkipsLinksPipesAndDevices();
    void saveDirDoesNotWriteThroughLinksInTheTarget();
    void saveDirWithoutSourceOrTarget();
    void saveDirReportsPathsOnStandardOutput();

private:
    QString path(const QString& relative) const { return m_dir->filePath(relative); }
    // Returns a pointer that m_model owns, or null when the model is refused. A second call
    // deletes the earlier model, so a pointer from the first must not be used after it.
    ModelDirectory* openModel(const QString& settingsFile);

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<TestSupport::IsolatedSettings> m_settings;
    QScopedPointer<ModelDirectory> m_model;
    QScopedPointer<TestSupport::OpenedUrls> m_opened;
};

void ModelDirectoryTest::init()
{
    // The old temporary folder is deleted here, not in cleanup(), so its files outlast the test
    // until the next one starts.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_settings.reset(new TestSupport::IsolatedSettings);
    m_opened.reset(new TestSupport::OpenedUrls);
}

void ModelDirectoryTest::cleanup()
{
    // The model goes first, so that it never outlives the settings and the URL recorder it was
    // used with.
    m_model.reset();
    m_opened.reset();
    m_settings.reset();
}

ModelDirectory* ModelDirectoryTest::openModel(const QString& settingsFile)
{
    m_model.reset(new ModelDirectory);
    // A settings file that a test wrote beforehand is kept. Otherwise a minimal one is made,
    // because setModel refuses a path with no file.
    if (!QFileInfo::exists(settingsFile))
        writeFile(settingsFile, "{}");
    if (!m_model->setModel(settingsFile))
        return nullptr;
    return m_model.data();
}

void ModelDirectoryTest::setModel_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "models/avatar/avatar.model3.json"
                           << "avatar";
    // "av.v2.model3.json" gives "av": the name stops at the first dot, not at the known suffix.
    QTest::newRow("name up to the first dot") << "models/a/av.v2.model3.json"
                                              << "av";
    QTest::newRow("latin-1 name") << "models/b/café.model3.json"
                                  << "café";
    // The check for Japanese applies to the file's name, so a folder may have such characters.
    QTest::newRow("japanese folder, latin name") << "モデル/avatar.model3.json"
                                                 << "avatar";
}

void ModelDirectoryTest::setModel()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    ModelDirectory* model = openModel(path(file));
    QVERIFY(model);
    QCOMPARE(model->modelName(), name);
    QCOMPARE(model->modelPath(), QFileInfo(path(file)).absolutePath());
    // The setting holds the full path of the file, while modelPath() gives the folder that
    // contains it.
    QCOMPARE(QSettings().value("ModelPath").toString(), path(file));
    QCOMPARE(model->lastPath(), path(file));
}

void ModelDirectoryTest::refusedModelChangesNothing()
{
    ModelDirectory* model = openModel(path("avatar/avatar.model3.json"));
    QVERIFY(model);
    LogRecorder log(model);

    QVERIFY(!model->setModel(path("missing.model3.json")));
    // The file is created so that the refusal comes from its name and not from its absence, which
    // the call before has covered.
    writeFile(path("jp/アバター.model3.json"));
    QVERIFY(!model->setModel(path("jp/アバター.model3.json")));

    QCOMPARE(log.entries, (QList<LogEntry>{{"error", "モデルファイルが存在しません。"},
                                           {"error", "モデル名に日本語が含まれているため読み込めません。"}}));
    // A refusal must leave the name, the folder and the saved setting of the model opened before,
    // so the program goes on with that one.
    QCOMPARE(model->modelName(), QStringLiteral("avatar"));
    QCOMPARE(model->modelPath(), path("avatar"));
    QCOMPARE(QSettings().value("ModelPath").toString(), path("avatar/avatar.model3.json"));
}

void ModelDirectoryTest::refusedModelName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("error");
    const QString badCharacter =
        QStringLiteral("モデル名に使えない文字(制御文字・アポストロフィ・\\)が含まれているため読み込めません。");
    QTest::newRow("empty name") << ".model3.json"
                                << "モデル名が空のため読み込めません。";
    // The first dot comes after "9 9 9", so the line feed and the words behind it are all part of
    // the model name. The name "avatar" at its start does not make it acceptable.
    QTest::newRow("line feed") << "avatar\nset_cam_pos other 9 9 9.model3.json" << badCharacter;
    QTest::newRow("carriage return") << "avatar\r.model3.json" << badCharacter;
    QTest::newRow("apostrophe") << "it's.model3.json" << badCharacter;
    QTest::newRow("backslash") << "a\\b.model3.json" << badCharacter;
}

void ModelDirectoryTest::refusedModelName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, error);
    ModelDirectory* model = openModel(path("avatar/avatar.model3.json"));
    QVERIFY(model);
    LogRecorder log(model);
    // The file really exists under the odd name, so the single error expected below can come from
    // the name check alone.
    writeFile(path("downloaded/") + fileName);

    QVERIFY(!model->setModel(path("downloaded/") + fileName));

    QCOMPARE(log.entries, (QList<LogEntry>{{"error", error}}));
    QCOMPARE(model->modelName(), QStringLiteral("avatar"));
    QCOMPARE(QSettings().value("ModelPath").toString(), path("avatar/avatar.model3.json"));
}

void ModelDirectoryTest::lastPath()
{
    ModelDirectory fresh;
    QCOMPARE(fresh.lastPath(), QString()); // nothing saved reads as "default", which is no file

    ModelDirectory* model = openModel(path("avatar/avatar.model3.json"));
    QVERIFY(model);
    // A new object knows the path through QSettings, which shows that it is saved and not just
    // kept in the object that accepted it.
    QCOMPARE(ModelDirectory().lastPath(), path("avatar/avatar.model3.json"));
    // The setting still holds the path after this, but lastPath() gives an empty string once the
    // file is gone.
    QVERIFY(QDir(path("avatar")).removeRecursively());
    QCOMPARE(ModelDirectory().lastPath(), QString());
}

void ModelDirectoryTest::saveDirSelection()
{
    const QString folder = path("src/avatar");
    // Each file has its own path as content, so a copy that landed under the wrong name would
    // show. The list mixes entries that must be copied with near misses: nested folders, editor
    // files and names without "avatar".
    for (const char* file :
         {"avatar.model3.json", "avatar.moc3", "avatar.physics.json", "avatar.2048/texture_00.png",
          "avatar.2048/texture_01.png", "avatar.2048/sub/deep.png", "motions/idle.motion3.json",
          "motions/tap.motion3.json", "motions/sub/nested.motion3.json", "avatar.kpj3", "notes.txt",
          "expressions/smile.exp3.json", "character_avatar_old.png", "layers.psd", "avatar_layers.psd", "avatar.PSD",
          "my_textures/t.png", "other/avatar_note.txt", ".avatar_hidden"}) {
        writeFile(folder + "/" + file, file);
    }
    ModelDirectory* model = openModel(folder + "/avatar.model3.json");
    QVERIFY(model);
    // Without "avatar" in its name the expressions folder is not selected by name; listing the
    // file brings it in. The two files directly in motions/ arrive without being listed.
    model->setExpression(QStringLiteral("expressions/smile.exp3.json"));
    LogRecorder log(model);

    const QString target = path("FaceRig/Mod/VP/PC_CustomData/Objects/avatar");
    // The parent is made but not the target itself, which saveDir has to create.
    TestSupport::makeFolder(QFileInfo(target).path());
    model->saveDir(target);

    // Top-level entries with "avatar" in the name are taken, hidden ones too, as is my_textures.
    // Folders are copied one level deep, so avatar.2048/sub and motions/sub stay behind. The .kpj3
    // and .psd files are left out, but avatar.PSD comes along because the exclusion respects
    // letter case.
    QCOMPARE(
        treeOf(target),
        (QStringList{".avatar_hidden", "avatar.2048/", "avatar.2048/texture_00.png", "avatar.2048/texture_01.png",
                     "avatar.PSD", "avatar.moc3", "avatar.model3.json", "avatar.physics.json",
                     "character_avatar_old.png", "expressions/", "expressions/smile.exp3.json", "motions/",
                     "motions/idle.motion3.json", "motions/tap.motion3.json", "my_textures/", "my_textures/t.png"}));
    QCOMPARE(readFile(target + "/avatar.moc3"), QByteArray("avatar.moc3"));
    QCOMPARE(log.entries, (QList<LogEntry>{{"info", target + "に保存しました。"}}));
    // A complete save also opens the target folder; the recorder made in init() catches the URL.
    QCOMPARE(m_opened->urls, (QList<QUrl>{QUrl::fromLocalFile(target)}));
}

void ModelDirectoryTest::saveDirListedFilesKeepTheirFolders()
{
    const QString folder = path("src/avatar");
    writeFile(folder + "/motions/sub/idle.motion3.json", "idle");
    writeFile(folder + "/faces/deeper/smile.exp3.json", "smile");
    ModelDirectory* model = openModel(folder + "/avatar.model3.json");
    QVERIFY(model);
    // Files in a subfolder of motions/ are not part of the normal selection, so this one arrives
    // only because it is listed.
    model->setMotion(QStringLiteral("motions/sub/idle.motion3.json"));
    // The same file spelled with "." and "..": it steps out of sub and back in, and stays inside
    // the model folder. Such a path must be accepted, and listing the file twice must not cause an
    // error.
    model->setMotion(QStringLiteral("motions/./sub/../sub/idle.motion3.json"));
    model->setExpression(QStringLiteral("faces/deeper/smile.exp3.json"));
    LogRecorder log(model);

    model->saveDir(path("out"));

    QCOMPARE(readFile(path("out/motions/sub/idle.motion3.json")), QByteArray("idle"));
    QCOMPARE(readFile(path("out/faces/deeper/smile.exp3.json")), QByteArray("smile"));
    QCOMPARE(log.texts("error"), QStringList{});
}

void ModelDirectoryTest::saveDirRefusesPathsOutsideTheModel_data()
{
    QTest::addColumn<QString>("listed");
    QTest::newRow("climbing") << "../secret.motion3.json";
    // From src/avatar the first ".." undoes "motions" and the second leaves the model folder,
    // ending at src/secret.motion3.json. A check for a leading ".." would not notice it.
    QTest::newRow("climbing after a folder") << "motions/../../secret.motion3.json";
    // A marker that the test replaces. Qt Test calls the _data slot before init(), so the row's
    // temporary folder does not exist yet and path() cannot be used here.
    QTest::newRow("absolute") << "ABSOLUTE";
}

void ModelDirectoryTest::saveDirRefusesPathsOutsideTheModel()
{
    QFETCH(QString, listed);
    if (listed == QLatin1String("ABSOLUTE"))
        listed = path("src/secret.motion3.json");

    // The file exists and could be copied, so a missing source cannot be what keeps it out.
    writeFile(path("src/secret.motion3.json"), "secret");
    const QString folder = path("src/avatar");
    writeFile(folder + "/avatar.model3.json");
    ModelDirectory* model = openModel(folder + "/avatar.model3.json");
    QVERIFY(model);
    // setMotion stores the path without complaint; the refusal comes during saveDir and repeats
    // the path as it was listed.
    model->setMotion(listed);
    LogRecorder log(model);

    // The target lies one level down so that treeOf(export) would also show a file written beside
    // it: "../secret.motion3.json" applied to export/avatar would land in export.
    TestSupport::makeFolder(path("export"));
    model->saveDir(path("export/avatar"));

    QCOMPARE(treeOf(path("export")), (QStringList{"avatar/", "avatar/avatar.model3.json"}));
    QCOMPARE(log.texts("error"), QStringList{"モデルフォルダの外を指すファイルはコピーしません。" + listed});
    // A copy that refused a file is not reported as saved, nor shown.
    QCOMPARE(log.texts("info"), QStringList{});
    QVERIFY(m_opened->urls.isEmpty());
}

void ModelDirectoryTest::saveDirTwiceReplacesAndKeepsExtras()
{
    const QString folder = path("src/avatar");
    writeFile(folder + "/avatar.moc3", "first");
    ModelDirectory* model = openModel(folder + "/avatar.model3.json");
    QVERIFY(model);
    model->saveDir(path("out"));
    // A file that the model does not have. The second save must replace what it copies without
    // clearing the target first.
    writeFile(path("out/extra.txt"), "mine");
    writeFile(folder + "/avatar.moc3", "second");
    model->saveDir(path("out"));
    QCOMPARE(readFile(path("out/avatar.moc3")), QByteArray("second"));
    QCOMPARE(readFile(path("out/extra.txt")), QByteArray("mine"));
}

void ModelDirectoryTest::saveDirIntoTheModelFolderItself()
{
    const QString folder = path("src/avatar");
    writeFile(folder + "/avatar.moc3", "moc");
    writeFile(folder + "/motions/idle.motion3.json", "idle");
    ModelDirectory* model = openModel(folder + "/avatar.model3.json");
    QVERIFY(model);
    model->setMotion(QStringLiteral("motions/idle.motion3.json"));
    LogRecorder log(model);
    // Taken after openModel has created the settings file, so the comparison covers it. It would
    // also show a temporary file left behind by the save.
    const QStringList before = treeOf(folder);

    // Source and target are the same folder. A copy that removed the old target before reading
    // would destroy the model here, so the contents are checked as well as the names.
    model->saveDir(folder);

    QCOMPARE(treeOf(folder), before);
    QCOMPARE(readFile(folder + "/avatar.moc3"), QByteArray("moc"));
    QCOMPARE(log.entries, (QList<LogEntry>{{"info", folder + "に保存しました。"}}));
}

void ModelDirectoryTest::saveDirKeepsGoingWhenACopyFails()
{
    const QString folder = path("src/avatar");
    // 4096 bytes against the limit of 1024 set below, so this copy fails while writing. The other
    // files are far smaller and must get through.
    writeFile(folder + "/avatar.big.moc3", QByteArray(4096, 'm'));
    writeFile(folder + "/avatar.physics.json", "physics");
    writeFile(folder + "/motions/idle.motion3.json", "idle");
    ModelDirectory* model = openModel(folder + "/avatar.model3.json");
    QVERIFY(model);
    // The listed motion does not exist and gives the second error. idle.motion3.json is not listed
    // and arrives with the motions folder.
    model->setMotion(QStringLiteral("motions/missing.motion3.json"));
    // An earlier copy in the target. It must keep its content when the new copy fails, so the
    // target may not be truncated or deleted before the new data is complete.
    writeFile(path("out/avatar.big.moc3"), "older moc");
    LogRecorder log(model);
    {
        // The limit is bound to this block, so it applies to saveDir and not to the checks that
        // follow.
        TestSupport::FileSizeLimit limit(1024);
        model->saveDir(path("out"));
    }
    QCOMPARE(readFile(path("out/avatar.big.moc3")), QByteArray("older moc"));
    QCOMPARE(readFile(path("out/avatar.physics.json")), QByteArray("physics"));
    QCOMPARE(readFile(path("out/motions/idle.motion3.json")), QByteArray("idle"));
    const QStringList errors = log.texts("error");
    // One error for each file that failed, the folder's files before the listed ones. With any
    // error the "saved" message must not appear.
    QCOMPARE(errors.size(), 2);
    QVERIFY(errors[0].contains(path("out/avatar.big.moc3")));
    QVERIFY(errors[0].contains("File too large")); // the system's reason, not "Unknown error"
    QVERIFY(errors[1].contains(path("out/motions/missing.motion3.json")));
    QCOMPARE(log.texts("info"), QStringList{});
}

void ModelDirectoryTest::saveDirSkipsLinksPipesAndDevices()
{
    const QString folder = path("src/avatar");
    for (const char* file : {"avatar.moc3", "avatar.2048/texture_00.png", "motions/tap.motion3.json"})
        writeFile(folder + "/" + file, file);
    writeFile(path("private/id_rsa"), "private key");
    writeFile(path("private/x.motion3.json"), "private motion");
    // A failed QVERIFY in the lambda returns from the lambda alone; the test function runs on,
    // already marked as failed.
    const auto link = [](const QString& target, const QString& linkPath) { QVERIFY(QFile::link(target, linkPath)); };
    // The links cover a file and a folder at the top level, a file inside a copied folder, and a
    // folder reached just by a listed motion. All have names or places that would otherwise be
    // selected.
    link(path("private/id_rsa"), folder + "/avatar.secret");
    link(path("private"), folder + "/avatar_private");
    link(path("private/id_rsa"), folder + "/avatar.2048/texture_01.png");
    link(path("private"), folder + "/linked");
    // This device never reaches an end of file, so a copy that followed the link would not finish
    // by itself.
    link("/dev/zero", folder + "/avatar.zero");
    for (const char* pipe : {"avatar.pipe", "avatar.2048/texture_02.png", "motions/idle.motion3.json"})
        QCOMPARE(mkfifo(QFile::encodeName(folder + "/" + pipe).constData(), 0600), 0);
    ModelDirectory* model = openModel(folder + "/avatar.model3.json");
    QVERIFY(model);
    model->setMotion(QStringLiteral("motions/idle.motion3.json"));
    // As text this path lies inside the model folder, but "linked" leads to private. It counts as
    // outside the model and gives an error, where a link met during the folder copy gives a
    // warning.
    model->setMotion(QStringLiteral("linked/x.motion3.json"));
    LogRecorder log(model);

    model->saveDir(path("out")); // a pipe opened for reading would block here

    QCOMPARE(treeOf(path("out")), (QStringList{"avatar.2048/", "avatar.2048/texture_00.png", "avatar.moc3",
                                               "avatar.model3.json", "motions/", "motions/tap.motion3.json"}));
    const QString linkSkipped = QStringLiteral("シンボリックリンクはコピーしません。");
    const QString specialSkipped = QStringLiteral("通常のファイルでもフォルダでもないためコピーしません。");
    // idle.motion3.json is both in motions/ and listed, yet it is reported once. The order follows
    // the copy: the entries of avatar.2048 come before the later top-level names, and motions/
    // comes last.
    QCOMPARE(log.texts("warn"),
             (QStringList{linkSkipped + folder + "/avatar.2048/texture_01.png",
                          specialSkipped + folder + "/avatar.2048/texture_02.png",
                          specialSkipped + folder + "/avatar.pipe", linkSkipped + folder + "/avatar.secret",
                          linkSkipped + folder + "/avatar.zero", linkSkipped + folder + "/avatar_private",
                          specialSkipped + folder + "/motions/idle.motion3.json"}));
    QCOMPARE(log.texts("error"), QStringList{"モデルフォルダの外を指すファイルはコピーしません。"
                                             + QStringLiteral("linked/x.motion3.json")});
}

void ModelDirectoryTest::saveDirDoesNotWriteThroughLinksInTheTarget()
{
    const QString folder = path("src/avatar");
    for (const char* file : {"avatar.2048/texture_00.png", "motions/idle.motion3.json"})
        writeFile(folder + "/" + file, file);
    ModelDirectory* model = openModel(folder + "/avatar.model3.json");
    QVERIFY(model);
    model->setMotion(QStringLiteral("motions/idle.motion3.json"));
    TestSupport::makeFolder(path("elsewhere"));
    TestSupport::makeFolder(path("out"));
    // Both folders that saveDir needs already exist in the target as links to a folder elsewhere.
    // Creating files below them would write there.
    for (const char* name : {"avatar.2048", "motions"})
        QVERIFY(QFile::link(path("elsewhere"), path("out/") + name));
    LogRecorder log(model);

    model->saveDir(path("out"));

    QCOMPARE(treeOf(path("elsewhere")), QStringList{});
    // The two folders are refused when saveDir would create them. The listed motion is copied in a
    // later step with its own check, so it adds a third error of a different kind.
    QCOMPARE(log.texts("error"), (QStringList{"フォルダの作成に失敗しました。" + path("out/avatar.2048"),
                                              "フォルダの作成に失敗しました。" + path("out/motions"),
                                              "コピー先のフォルダがリンクで外を指しているためコピーしません。"
                                                  + path("out/motions/idle.motion3.json")}));
}

void ModelDirectoryTest::saveDirWithoutSourceOrTarget()
{
    // No model was ever set, so there is no source folder. The target must not be created in that
    // case.
    ModelDirectory empty;
    LogRecorder emptyLog(&empty);
    empty.saveDir(path("out"));
    QCOMPARE(emptyLog.entries, (QList<LogEntry>{{"error", "コピー元のディレクトリが見つかりませんでした。"}}));
    QVERIFY(!QFileInfo::exists(path("out")));

    ModelDirectory* model = openModel(path("src/avatar/avatar.model3.json"));
    QVERIFY(model);
    LogRecorder log(model);
    // The parent of the target does not exist, and saveDir does not build the chain of folders
    // above it.
    model->saveDir(path("no/parent/out"));
    QCOMPARE(log.entries, (QList<LogEntry>{{"error", "コピー先のディレクトリが見つかりませんでした。"}}));

    log.entries.clear();
    // The model was accepted while its folder existed. Removing it now shows that the source is
    // checked again at each save.
    QVERIFY(QDir(path("src/avatar")).removeRecursively());
    model->saveDir(path("out"));
    QCOMPARE(log.entries, (QList<LogEntry>{{"error", "コピー元のディレクトリが見つかりませんでした。"}}));
    QVERIFY(m_opened->urls.isEmpty());
}

void ModelDirectoryTest::saveDirReportsPathsOnStandardOutput()
{
    const QString folder = path("src/say \"hi\" \\ there");
    ModelDirectory* model = openModel(folder + "/avatar.model3.json");
    QVERIFY(model);
    std::ostringstream captured;
    // The buffer must be put back before `captured` is destroyed, or std::cout would keep a
    // dangling pointer. For that reason no check that could return early stands between the swap
    // and the restore.
    std::streambuf* previous = std::cout.rdbuf(captured.rdbuf());
    model->saveDir(path("out"));
    std::cout.rdbuf(previous);

    const QString quotedFolder = QString(folder).replace("\\", "\\\\").replace("\"", "\\\"");
    QCOMPARE(QString::fromStdString(captured.str()), "from: \"" + quotedFolder + "\"\nto: \"" + path("out") + "\"\n");
}

QTEST_MAIN(ModelDirectoryTest)
#include "tst_model_directory.moc"
