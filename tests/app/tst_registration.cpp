// Registering a model folder into a fake FaceRig installation.

#include "app_test_support.h"
#include "facerig_directory.h"
#include "info_manager.h"
#include "model_directory.h"
#include "model_registration.h"
#include "motion_manager.h"

#include <QTemporaryDir>
#include <QtTest>

using TestSupport::LogRecorder;
using TestSupport::readFile;
using TestSupport::treeOf;
using TestSupport::writeFile;

// Builds a model folder and an installation folder inside a temporary directory, registers the one
// into the other and compares the resulting files, log lines and opened URLs with exact
// expectations. registration() goes through the ModelRegistration object and its finished signal,
// the refusal and failure tests call the free function registerModel() and read its outcome, and
// the last test only asks whether an export would replace something. init() renews the folder, the
// settings and the URL recorder for each data row, so no row sees the files of another.
class RegistrationTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void registration_data();
    void registration();
    void refusedExportFolder_data();
    void refusedExportFolder();
    void leftoversOfKilledWritesAreRemoved();
    void failedStepEndsTheRegistration_data();
    void failedStepEndsTheRegistration();
    void earlierRegistrationInTheExportFolder_data();
    void earlierRegistrationInTheExportFolder();

private:
    // Usable only after init() has set m_dir.
    QString path(const QString& relative) const { return m_dir->filePath(relative); }

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<TestSupport::IsolatedSettings> m_settings;
    QScopedPointer<TestSupport::OpenedUrls> m_opened;
};

void RegistrationTest::init()
{
    // The new folder is created before reset() deletes the previous one, so the paths of two rows
    // differ.
    m_dir.reset(new QTemporaryDir);
    // A failure in init() keeps QtTest from running the row.
    QVERIFY(m_dir->isValid());
    m_settings.reset(new TestSupport::IsolatedSettings);
    m_opened.reset(new TestSupport::OpenedUrls);
}

void RegistrationTest::cleanup()
{
    // Taken down in the reverse order of init(). The folder stays until the next init() or the end
    // of the test object.
    m_opened.reset();
    m_settings.reset();
}

void RegistrationTest::registration_data()
{
    // Both rows expect the same set of exported files; only the contents of the command files and
    // the icon, and the log, differ.
    QTest::addColumn<bool>("applySettings");
    QTest::newRow("everything") << true;
    QTest::newRow("files only") << false;
}

void RegistrationTest::registration()
{
    QFETCH(bool, applySettings);

    // The model folder of the example, with command files and icon of an earlier registration.
    const QString model = path("work/avatar");
    // Each file contains its own relative path, so a copy shows where it came from. Some of them
    // are there to be left out: avatar.kpj3, notes.txt and avatar.2048/sub/unused.png are missing
    // from the expected export.
    for (const char* file : {"avatar.model3.json", "avatar.moc3", "avatar.physics.json", "avatar.2048/texture_00.png",
                             "avatar.2048/texture_01.png", "avatar.2048/sub/unused.png", "motions/idle.motion3.json",
                             "motions/wave.motion3.json", "motions/sub/tap.motion3.json", "avatar.kpj3", "notes.txt",
                             "expressions/smile.exp3.json"}) {
        writeFile(model + "/" + file, file);
    }
    // The old contents tell the two rows apart: they have to be replaced when settings are applied
    // and arrive unchanged when they are not.
    writeFile(model + "/cc_avatar.cfg", "old cfg\n");
    writeFile(model + "/cc_names_avatar.cfg", "old names\n");
    writeFile(model + "/ico_avatar.png", "old icon");
    writeFile(path("pictures/face.png"), "new icon");
    TestSupport::makeFolder(path("FaceRig/Bin"));
    TestSupport::makeFolder(path("FaceRig/Mod/VP/PC_CustomData/Objects"));

    FacerigDirectory facerig;
    facerig.setFacerigDir(path("FaceRig"));
    ModelDirectory modelDirectory;
    MotionManager motions;
    InfoManager info;
    // Attached before setModel(), so the check for no errors further down covers opening the model
    // as well as registering it.
    LogRecorder modelLog(&modelDirectory);
    LogRecorder motionLog(&motions);
    LogRecorder infoLog(&info);

    QVERIFY(modelDirectory.setModel(model + "/avatar.model3.json"));
    modelDirectory.setMotion(QStringLiteral("motions/idle.motion3.json"));
    modelDirectory.setMotion(QStringLiteral("motions/sub/tap.motion3.json"));
    modelDirectory.setExpression(QStringLiteral("expressions/smile.exp3.json"));
    // This motion lies in a subfolder. The export is expected to hold it twice, at motions/sub/
    // and directly in motions/, and the command names it as 'tap' without folder or ending.
    motions.setMotion(model + "/motions/sub/tap.motion3.json", 1, 1);
    // The three numbers come out in this order, as 'ParamCheek' 0 1 1; the position 0, 0 and the
    // zoom 2 below become one line, set_cam_pos avatar 0 0 2.
    motions.setParameter(QStringLiteral("ParamCheek"), 0, 1, 1);
    motions.setDefaultPosition(0, 0);
    motions.setDefaultZoomScale(2);
    info.setName(QStringLiteral("Avatar"));
    // The line break has to become <br>, as the description must stay on one line of the command
    // file.
    info.setDesc(QStringLiteral("line one\nline two"));
    info.setIcon(path("pictures/face.png"));

    const QString exportFolder = facerig.facerigCustomDataPath() + "/" + modelDirectory.modelName();
    Vantor::ModelRegistration registration;
    // Has to listen before the call: the count is checked right after it with no event loop in
    // between, so the signal must have been emitted by the time registerModel() returns.
    QSignalSpy finished(&registration, &Vantor::ModelRegistration::finished);
    QVERIFY(registration.registerModel(&modelDirectory, &motions, &info, exportFolder, modelDirectory.modelName(),
                                       facerig.facerigCustomDataPath(), applySettings));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished[0], (QVariantList{true, exportFolder, exportFolder + "にモデルを登録しました。"}));

    // The list is compared as a whole, so a file too many fails as surely as a missing one.
    // Folders end in a slash.
    QCOMPARE(treeOf(path("FaceRig/Mod/VP/PC_CustomData/Objects")),
             (QStringList{"avatar/", "avatar/avatar.2048/", "avatar/avatar.2048/texture_00.png",
                          "avatar/avatar.2048/texture_01.png", "avatar/avatar.moc3", "avatar/avatar.model3.json",
                          "avatar/avatar.physics.json", "avatar/cc_avatar.cfg", "avatar/cc_names_avatar.cfg",
                          "avatar/expressions/", "avatar/expressions/smile.exp3.json", "avatar/ico_avatar.png",
                          "avatar/motions/", "avatar/motions/idle.motion3.json", "avatar/motions/sub/",
                          "avatar/motions/sub/tap.motion3.json", "avatar/motions/tap.motion3.json",
                          "avatar/motions/wave.motion3.json"}));
    // The content names the subfolder, which proves that the copy directly in motions/ was made
    // from the right source.
    QCOMPARE(readFile(exportFolder + "/motions/tap.motion3.json"), QByteArray("motions/sub/tap.motion3.json"));

    if (applySettings) {
        QCOMPARE(readFile(exportFolder + "/cc_avatar.cfg"),
                 QByteArray("\nset_special_action_anim avatar 'tap' 1\n"
                            "\nset_special_pose_param avatar 'ParamCheek' 0 1 1\n"
                            "\nset_cam_pos avatar 0 0 2\n"));
        QCOMPARE(readFile(exportFolder + "/cc_names_avatar.cfg"),
                 QByteArray("set_friendly_name avatar 'Avatar'\n"
                            "set_avatar_skin_description avatar default 'line one<br>line two'\n"));
        QCOMPARE(readFile(exportFolder + "/ico_avatar.png"), QByteArray("new icon"));
        QCOMPARE(motionLog.texts("info"), QStringList{exportFolder + "/cc_avatar.cfg" + "を書き出しました。"});
        // The order matters in this comparison: the icon is reported before the names file.
        QCOMPARE(infoLog.texts("info"), (QStringList{exportFolder + "/ico_avatar.png" + "にアイコンを保存しました。",
                                                     exportFolder + "/cc_names_avatar.cfg" + "を書き出しました。"}));
    } else {
        // These are the copies from the model folder, so without settings an earlier
        // registration's command files and icon travel along unchanged.
        QCOMPARE(readFile(exportFolder + "/cc_avatar.cfg"), QByteArray("old cfg\n"));
        QCOMPARE(readFile(exportFolder + "/cc_names_avatar.cfg"), QByteArray("old names\n"));
        QCOMPARE(readFile(exportFolder + "/ico_avatar.png"), QByteArray("old icon"));
        QVERIFY(motionLog.entries.isEmpty());
        QVERIFY(infoLog.entries.isEmpty());
    }
    QCOMPARE(modelLog.texts("info"), QStringList{exportFolder + "に保存しました。"});
    QCOMPARE(modelLog.texts("error"), QStringList{});
    QCOMPARE(readFile(model + "/cc_avatar.cfg"), QByteArray("old cfg\n")); // the model folder is only read
}

void RegistrationTest::refusedExportFolder_data()
{
    // Appended to the folder without a separator, so "" is the folder itself and "/" is the same
    // folder with a slash at its end.
    QTest::addColumn<QString>("exportFolder"); // relative to FaceRig's model folder
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<QString>("error"); // followed by the export folder, but for the name
    const QString itself = QStringLiteral("FaceRigのモデルフォルダそのものには登録できません。");
    const QString notDirectlyInside = QStringLiteral("登録先がFaceRigのモデルフォルダの直下にないため登録できません。");
    QTest::newRow("FaceRig's model folder itself") << ""
                                                   << "avatar" << itself;
    QTest::newRow("FaceRig's model folder, empty name appended") << "/"
                                                                 << "avatar" << itself;
    // This path and the linked one begin with the Objects folder but lead out of it, and they are
    // refused. A path that does not begin there is accepted, as
    // leftoversOfKilledWritesAreRemoved() shows.
    QTest::newRow("dot dot") << "/../avatar"
                             << "avatar" << notDirectlyInside;
    QTest::newRow("a folder deeper inside") << "/othermodel/avatar"
                                            << "avatar" << notDirectlyInside;
    QTest::newRow("a link leading out") << "/linked"
                                        << "avatar" << notDirectlyInside;
    // The export folder is wrong here too, being the Objects folder itself, yet only the name is
    // reported: the name has to be judged first.
    QTest::newRow("empty model name") << "/"
                                      << ""
                                      << "モデル名がファイル名に使えないため書き出しませんでした。";
    QTest::newRow("separator in the model name") << "/avatar"
                                                 << "../avatar"
                                                 << "モデル名がファイル名に使えないため書き出しませんでした。";
}

void RegistrationTest::refusedExportFolder()
{
    QFETCH(QString, exportFolder);
    QFETCH(QString, modelName);
    QFETCH(QString, error);
    writeFile(path("work/avatar/avatar.model3.json"), "{}");
    writeFile(path("work/avatar/avatar.moc3"), "moc");
    const QString models = path("FaceRig/Mod/VP/PC_CustomData/Objects");
    writeFile(models + "/othermodel/othermodel.moc3", "another model");
    TestSupport::makeFolder(path("elsewhere"));
    QVERIFY(QFile::link(path("elsewhere"), models + "/linked"));
    // Taken after the last fixture is written and over the whole temporary folder, so the later
    // comparison also notices a file written through the link into elsewhere/.
    const QStringList before = treeOf(m_dir->path());
    ModelDirectory modelDirectory;
    QVERIFY(modelDirectory.setModel(path("work/avatar/avatar.model3.json")));
    MotionManager motions;
    motions.setPosition(1, 1);
    InfoManager info;
    info.setName(QStringLiteral("Avatar"));
    QList<TestSupport::LogEntry> log;

    // The free function reports through the callback, which lets the test see every message of the
    // call in one list.
    const Vantor::RegistrationOutcome outcome = Vantor::registerModel(
        modelDirectory, motions, info, Vantor::RegistrationTarget{models + exportFolder, modelName, models},
        Vantor::RegistrationScope::Everything, [&log](const QString& category, const QString& text) {
            log.append({category, text});
        });

    QVERIFY(!outcome.succeeded);
    QCOMPARE(treeOf(m_dir->path()), before);
    // The two rows about the name use "" and "../avatar", and their message stands alone. The
    // others end in the folder exactly as it was passed, for example with /../avatar unresolved.
    const QString expected = modelName == QLatin1String("avatar") ? error + models + exportFolder : error;
    // Exactly one entry: a refusal must not be followed by further errors from later steps.
    QCOMPARE(log, (QList<TestSupport::LogEntry>{{"error", expected}}));
    // The outcome repeats the logged error behind a fixed opening, so both have to change
    // together.
    QCOMPARE(outcome.message, "モデルを登録できませんでした。" + expected);
    QVERIFY(m_opened->urls.isEmpty());
}

void RegistrationTest::leftoversOfKilledWritesAreRemoved()
{
    writeFile(path("work/avatar/avatar.model3.json"), "{}");
    const QString exportFolder = path("exports/avatar"); // any folder outside FaceRig's may be chosen
    // Only a name with .vantor-partial- and an ending marks a leftover. The first two files go,
    // also from a subfolder, while notes.txt.Ab3dE9 stays because an ending alone is not enough.
    for (const char* file : {"cc_avatar.cfg.vantor-partial-Ab3dE9",
                             "motions/sub/idle.motion3.json.vantor-partial-x1y2z3", "notes.txt", "notes.txt.Ab3dE9"})
        writeFile(exportFolder + "/" + file);
    TestSupport::makeFolder(path("FaceRig/Mod/VP/PC_CustomData/Objects"));
    ModelDirectory modelDirectory;
    QVERIFY(modelDirectory.setModel(path("work/avatar/avatar.model3.json")));
    MotionManager motions;
    InfoManager info;

    QVERIFY(Vantor::registerModel(modelDirectory, motions, info,
                                  Vantor::RegistrationTarget{exportFolder, QStringLiteral("avatar"),
                                                             path("FaceRig/Mod/VP/PC_CustomData/Objects")},
                                  Vantor::RegistrationScope::Everything, [](const QString&, const QString&) {})
                .succeeded);

    // The emptied motions/sub/ is kept. No command file is expected although the scope is
    // Everything, because neither a motion nor a name was set.
    QCOMPARE(treeOf(exportFolder),
             (QStringList{"avatar.model3.json", "motions/", "motions/sub/", "notes.txt", "notes.txt.Ab3dE9"}));
}

void RegistrationTest::failedStepEndsTheRegistration_data()
{
    // A folder standing where a file must go makes that write fail, also for root.
    QTest::addColumn<QString>("blocked"); // relative to the export folder
    // Only the beginning of the message after the fixed opening is compared; what follows it is
    // left open.
    QTest::addColumn<QString>("firstError");
    QTest::addColumn<QStringList>("written");
    // The three rows block one step after the other, in the order in which the registration takes
    // them: model folder, motion, command file. What earlier steps wrote stays in place, so the
    // lists grow from row to row.
    QTest::newRow("copy of the model folder")
        << "avatar.moc3"
        << "ファイルのコピーに失敗しました。"
        << QStringList{"avatar.moc3/", "avatar.moc3/in the way", "avatar.model3.json"};
    // The model's two files are complete here, since the folder was copied before the motion was
    // tried.
    QTest::newRow("copy of a motion") << "motions/idle.motion3.json"
                                      << "ファイルのコピーに失敗しました。"
                                      << QStringList{"avatar.moc3", "avatar.model3.json", "motions/",
                                                     "motions/idle.motion3.json/",
                                                     "motions/idle.motion3.json/in the way"};
    // Neither the names file nor the icon is listed, although both were set: they would come after
    // the blocked file.
    QTest::newRow("command file") << "cc_avatar.cfg"
                                  << "設定ファイルの書き出しに失敗しました。"
                                  << QStringList{"avatar.moc3",    "avatar.model3.json",
                                                 "cc_avatar.cfg/", "cc_avatar.cfg/in the way",
                                                 "motions/",       "motions/idle.motion3.json"};
}

void RegistrationTest::failedStepEndsTheRegistration()
{
    QFETCH(QString, blocked);
    QFETCH(QString, firstError);
    QFETCH(QStringList, written);
    const QString model = path("work/avatar");
    for (const char* file : {"avatar.model3.json", "avatar.moc3"})
        writeFile(model + "/" + file, file);
    // Lies outside the model folder, so copying that folder does not bring it along. It reaches
    // motions/ by a step of its own, which the second row can then block.
    writeFile(path("work/idle.motion3.json"), "idle");
    writeFile(path("pictures/face.png"), "icon");
    const QString models = path("FaceRig/Mod/VP/PC_CustomData/Objects");
    const QString exportFolder = models + "/avatar";
    // Creates a folder with the name of the file to be written. The file inside keeps it from
    // being an empty folder that could simply be removed.
    writeFile(exportFolder + "/" + blocked + "/in the way");
    ModelDirectory modelDirectory;
    QVERIFY(modelDirectory.setModel(model + "/avatar.model3.json"));
    MotionManager motions;
    motions.setMotion(path("work/idle.motion3.json"), 0, 1);
    InfoManager info;
    info.setName(QStringLiteral("Avatar"));
    info.setIcon(path("pictures/face.png"));
    // Attached after the setters, so the recorders hold only what the registration itself logs.
    LogRecorder modelLog(&modelDirectory);
    LogRecorder motionLog(&motions);
    LogRecorder infoLog(&info);

    const Vantor::RegistrationOutcome outcome = Vantor::registerModel(
        modelDirectory, motions, info, Vantor::RegistrationTarget{exportFolder, QStringLiteral("avatar"), models},
        Vantor::RegistrationScope::Everything, [](const QString&, const QString&) {});

    QVERIFY(!outcome.succeeded);
    QVERIFY2(outcome.message.startsWith("モデルを登録できませんでした。" + firstError), qPrintable(outcome.message));
    // Nothing is written after the failed step, and no step claims a success after it.
    QCOMPARE(treeOf(exportFolder), written);
    // Only the first row fails while the model folder is being copied. In the other two that step
    // is done and may report its success.
    const bool folderCopied = blocked != QLatin1String("avatar.moc3");
    QCOMPARE(modelLog.texts("info"), folderCopied ? QStringList{exportFolder + "に保存しました。"} : QStringList{});
    // The URL is opened once the folder is copied, so a later failure does not prevent it: the
    // command file row still expects one.
    QCOMPARE(m_opened->urls.size(), folderCopied ? 1 : 0);
    QCOMPARE(motionLog.texts("info"), QStringList{});
    // Not even an error is allowed here, which shows that the steps of InfoManager were never
    // begun.
    QCOMPARE(infoLog.entries.size(), 0);
}

void RegistrationTest::earlierRegistrationInTheExportFolder_data()
{
    QTest::addColumn<QString>("exportFolder"); // relative to FaceRig's model folder
    QTest::addColumn<bool>("replaces");
    QTest::newRow("no folder yet") << "/new" << false;
    QTest::newRow("an empty folder") << "/empty" << false;
    QTest::newRow("an earlier registration") << "/avatar" << true;
    // Any content counts, not only command files: this folder holds a single avatar.moc3, and the
    // next one just .keep.
    QTest::newRow("a registration without command files") << "/plain" << true;
    QTest::newRow("nothing but a hidden file") << "/hidden" << true;
    // Here the model already lies in the export folder, so there is nothing else to replace
    // although the folder has files. The link in the next row leads to the same place and has to
    // be resolved before the comparison.
    QTest::newRow("the model folder itself") << "/own/avatar" << false;
    QTest::newRow("a link to the model folder") << "/ownlink" << false;
    QTest::newRow("a file in place of the folder") << "/file" << false;
    // The folder is full of other models, so a mere check for content would answer true.
    QTest::newRow("FaceRig's model folder itself, which is refused") << "" << false;
}

void RegistrationTest::earlierRegistrationInTheExportFolder()
{
    QFETCH(QString, exportFolder);
    QFETCH(bool, replaces);
    // Every row gets the same set of folders and asks about one of them; /new is the one that is
    // never created.
    const QString models = path("FaceRig/Mod/VP/PC_CustomData/Objects");
    const QString model = models + "/own/avatar"; // a registration opened again as the model
    writeFile(model + "/avatar.model3.json", "{}");
    writeFile(model + "/cc_avatar.cfg", "\nset_cam_pos avatar 0 0 2\n");
    TestSupport::makeFolder(models + "/empty");
    writeFile(models + "/avatar/cc_avatar.cfg");
    writeFile(models + "/plain/avatar.moc3");
    writeFile(models + "/hidden/.keep");
    QVERIFY(QFile::link(model, models + "/ownlink"));
    writeFile(models + "/file");
    Vantor::ModelRegistration registration;

    // Only asks: no model has to be opened and no registration has to run first.
    QCOMPARE(registration.replacesEarlierRegistration(models + exportFolder, model, models), replaces);
}

QTEST_MAIN(RegistrationTest)
#include "tst_registration.moc"
