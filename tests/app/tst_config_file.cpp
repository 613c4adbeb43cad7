// cc_<model>.cfg as MotionManager writes and reads it.

#include "app_test_support.h"
#include "command_file.h"
#include "hotkeys.h"
#include "motion_manager.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

using TestSupport::LogRecorder;
using TestSupport::readFile;
using TestSupport::writeFile;

// Checks the cc_<model>.cfg file in both directions through MotionManager: writeSettingFile turns
// motions, toggles and camera into command lines, readSettingFile takes the camera back and logs
// what it finds, and restoreHotkeys rebuilds the key assignments. Each test builds its own
// manager, attaches a LogRecorder where messages matter, and then compares file content, manager
// state and the exact log entries. The temporary folder in m_dir is the one thing the slots share,
// and init replaces it before each row, so no file carries over. Tests that expect an untouched
// file or tree put known content there first.
class ConfigFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void numberFormat_data();
    void numberFormat();

    void writtenFile_data();
    void writtenFile();
    void nothingToWriteLeavesExistingFile();
    void failedWriteKeepsOldFileAndReportsError();
    void nonFiniteValuesWriteNothing_data();
    void nonFiniteValuesWriteNothing();
    void namesThatBreakACommandLineAreLeftOut_data();
    void namesThatBreakACommandLineAreLeftOut();
    // The writing and the reading test take their rows from the same helper, so both must refuse
    // the same names.
    void unusableModelNameWritesNothing_data() { TestSupport::addUnusableModelNameRows(); }
    void unusableModelNameWritesNothing();

    void readBack_data();
    void readBack();
    void readResetsDefaultsWithoutFile();
    void readRefusesUnusableModelName_data() { TestSupport::addUnusableModelNameRows(); }
    void readRefusesUnusableModelName();

    void restoringHotkeys_data();
    void restoringHotkeys();

private:
    QString motionFile(const QString& fileName);

    // A QTemporaryDir makes its folder when constructed, so a fresh folder needs a new object; the
    // pointer lets init swap it.
    QScopedPointer<QTemporaryDir> m_dir;
};

// QtTest calls init before each test function and again for each data row. The reset destroys the
// previous QTemporaryDir, which removes its folder with the files in it.
void ConfigFileTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Puts a minimal JSON file under model/motions in the temporary folder and returns its path, so
// that setMotion and restoreHotkeys get paths of files that exist.
QString ConfigFileTest::motionFile(const QString& fileName)
{
    const QString path = m_dir->filePath(QStringLiteral("model/motions/") + fileName);
    writeFile(path, "{}");
    return path;
}

// The rows pin the form of printf's %g: six significant digits, trailing zeros dropped, and an
// exponent of at least two digits for very small or large values. 1234567 has seven digits, so it
// is rounded to 1.23457e+06, while 123456 still fits as it is.
void ConfigFileTest::numberFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << 2.0 << "2";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("negative") << -1.25 << "-1.25";
    QTest::newRow("third") << 1.0 / 3.0 << "0.333333";
    QTest::newRow("small") << 1e-5 << "1e-05";
    QTest::newRow("large") << 1.5e6 << "1.5e+06";
    QTest::newRow("six digits") << 123456.0 << "123456";
    QTest::newRow("rounded to six") << 1234567.0 << "1.23457e+06";
    // As a double, 0.1f is about 0.100000001; six digits round the excess away, so float values in
    // the manager are written the way they were entered.
    QTest::newRow("float widened") << double(0.1f) << "0.1";
    QTest::newRow("zero") << 0.0 << "0";
}

void ConfigFileTest::numberFormat()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Vantor::formatCommandNumber(value), text);
}

void ConfigFileTest::writtenFile_data()
{
    QTest::addColumn<QStringList>("motions");  // file names, assigned to keys 1, 2, ...
    QTest::addColumn<QVariantList>("toggles"); // id, off, on, key quadruples
    QTest::addColumn<QVariantList>("camera");  // default x, y, zoom, then current x, y, zoom
    QTest::addColumn<QByteArray>("expected");

    // The camera line carries the current values 0 0.5 2, not the defaults 0 0 0. A blank line
    // stands before each group of commands, and also at the top of the file.
    QTest::newRow("complete example") << QStringList{"idle.motion3.json"} << QVariantList{"ParamCheek", 0.0, 1.0, 1}
                                      << QVariantList{0.0, 0.0, 0.0, 0.0, 0.5, 2.0}
                                      << QByteArray("\nset_special_action_anim avatar 'idle' 1\n"
                                                    "\nset_special_pose_param avatar 'ParamCheek' 0 1 1\n"
                                                    "\nset_cam_pos avatar 0 0.5 2\n");
    // A motion is written by its base name up to the first dot, so wave.x.motion3.json becomes
    // 'wave'. The camera line is there although the camera has not moved, because the motions
    // already call for a file.
    QTest::newRow("motions only, camera at its defaults")
        << QStringList{"idle.motion3.json", "wave.x.motion3.json"} << QVariantList{}
        << QVariantList{0.0, 0.0, 2.0, 0.0, 0.0, 2.0}
        << QByteArray("\nset_special_action_anim avatar 'idle' 1\n"
                      "set_special_action_anim avatar 'wave' 2\n"
                      "\nset_cam_pos avatar 0 0 2\n");
    // Without motions their group is missing altogether, including its blank line. Toggles keep
    // the order they were set in, here key 8 before key 5.
    QTest::newRow("toggles with fractions")
        << QStringList{} << QVariantList{"ParamA", -0.5, 0.1, 8, "ParamB", 1e-5, 1.5e6, 5}
        << QVariantList{1.0, 2.0, 3.0, 1.0, 2.0, 3.0}
        << QByteArray("\nset_special_pose_param avatar 'ParamA' -0.5 0.1 8\n"
                      "set_special_pose_param avatar 'ParamB' 1e-05 1.5e+06 5\n"
                      "\nset_cam_pos avatar 1 2 3\n");
    // With no motion and no toggle, a current position that differs from the default is enough to
    // get a file.
    QTest::newRow("camera moved only") << QStringList{} << QVariantList{} << QVariantList{0.0, 0.0, 0.0, 1.0, 2.0, 0.0}
                                       << QByteArray("\nset_cam_pos avatar 1 2 0\n");
    // Names such as a%1 look like QString::arg placeholders. Filling a line with chained arg calls
    // would put a later value into the name, so the text must come out exactly as given.
    QTest::newRow("placeholders in names stay as typed")
        << QStringList{"a%1.motion3.json"} << QVariantList{"P%2", 0.0, 1.0, 1}
        << QVariantList{0.0, 0.0, 0.0, 0.0, 0.0, 0.0}
        << QByteArray("\nset_special_action_anim avatar 'a%1' 1\n"
                      "\nset_special_pose_param avatar 'P%2' 0 1 1\n"
                      "\nset_cam_pos avatar 0 0 0\n");
}

void ConfigFileTest::writtenFile()
{
    QFETCH(QStringList, motions);
    QFETCH(QVariantList, toggles);
    QFETCH(QVariantList, camera);
    QFETCH(QByteArray, expected);

    MotionManager manager;
    LogRecorder log(&manager);
    // The list index counts from 0 and the key number from 1, so the first motion gets index 0 and
    // key 1.
    for (int i = 0; i < motions.size(); ++i)
        manager.setMotion(motionFile(motions[i]), i, i + 1);
    // Each toggle takes four list entries; the bound i + 3 keeps the last access inside the list,
    // and an empty list gives no toggle.
    for (int i = 0; i + 3 < toggles.size(); i += 4)
        manager.setParameter(toggles[i].toString(), toggles[i + 1].toFloat(), toggles[i + 2].toFloat(),
                             toggles[i + 3].toInt());
    // Defaults go first, because setting them moves the current camera as well. In the reverse
    // order the current values would be lost and the camera would look unmoved.
    manager.setDefaultPosition(camera[0].toFloat(), camera[1].toFloat());
    manager.setDefaultZoomScale(camera[2].toFloat());
    manager.setPosition(camera[3].toFloat(), camera[4].toFloat());
    manager.setZoomScale(camera[5].toFloat());

    const QString out = m_dir->filePath(QStringLiteral("out"));
    // The folder has to exist beforehand: writeSettingFile reports an error for a missing one, as
    // failedWriteKeepsOldFileAndReportsError checks.
    QVERIFY(QDir().mkpath(out));
    manager.writeSettingFile(out, QStringLiteral("avatar"));

    const QString file = out + QStringLiteral("/cc_avatar.cfg");
    QCOMPARE(readFile(file), expected);
    QCOMPARE(log.entries, (QList<TestSupport::LogEntry>{{"info", file + "を書き出しました。"}}));
}

void ConfigFileTest::nothingToWriteLeavesExistingFile()
{
    MotionManager manager;
    LogRecorder log(&manager);
    // The current camera follows these defaults, so it counts as unmoved although the values are
    // not 0. With no motions or toggles either, there is no reason to write.
    manager.setDefaultPosition(1, 2);
    manager.setDefaultZoomScale(3);
    const QString file = m_dir->filePath(QStringLiteral("cc_avatar.cfg"));
    writeFile(file, "copied from the model folder\n");

    manager.writeSettingFile(m_dir->path(), QStringLiteral("avatar"));

    // The existing file must be neither emptied nor removed, and skipping the write is no event
    // worth a log entry.
    QCOMPARE(readFile(file), QByteArray("copied from the model folder\n"));
    QVERIFY(log.entries.isEmpty());
}

void ConfigFileTest::failedWriteKeepsOldFileAndReportsError()
{
    MotionManager manager;
    LogRecorder log(&manager);
    // Moves the camera off its default of 0 0, since otherwise no write would be tried and the
    // failure would never come up.
    manager.setPosition(1, 1);
    const QString file = m_dir->filePath(QStringLiteral("cc_avatar.cfg"));
    writeFile(file, "previous\n");
    {
        // The new content "\nset_cam_pos avatar 1 1 0\n" is 26 bytes, over the limit of 12. The
        // inner block ends the limit's lifetime before the file is read and compared.
        TestSupport::FileSizeLimit limit(12); // the new content is longer
        manager.writeSettingFile(m_dir->path(), QStringLiteral("avatar"));
    }
    QCOMPARE(readFile(file), QByteArray("previous\n"));
    // The error alone: no line claims the file was written.
    QCOMPARE(log.entries, (QList<TestSupport::LogEntry>{{"error", "設定ファイルの書き出しに失敗しました。"}}));

    // Clears the first error, so that the next comparison sees the second attempt alone; both
    // expect the same text.
    log.entries.clear();
    const QString missingFolder = m_dir->filePath(QStringLiteral("missing"));
    manager.writeSettingFile(missingFolder, QStringLiteral("avatar"));
    QCOMPARE(log.entries, (QList<TestSupport::LogEntry>{{"error", "設定ファイルの書き出しに失敗しました。"}}));
}

void ConfigFileTest::nonFiniteValuesWriteNothing_data()
{
    QTest::addColumn<QVariantList>("toggle"); // off, on
    QTest::addColumn<QVariantList>("camera"); // current x, y, zoom
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN compares unequal to any value, so a check of the current zoom against the default takes
    // it for a moved camera. The finite test has to stop the write in that case too.
    QTest::newRow("NaN zoom, which also counts as moved") << QVariantList{} << QVariantList{0.0, 0.0, nan};
    QTest::newRow("infinite x") << QVariantList{0.0, 1.0} << QVariantList{inf, 0.0, 2.0};
    QTest::newRow("NaN OFF value") << QVariantList{nan, 1.0} << QVariantList{0.0, 0.0, 2.0};
    QTest::newRow("negative infinite ON value") << QVariantList{0.0, -inf} << QVariantList{0.0, 0.0, 2.0};
}

void ConfigFileTest::nonFiniteValuesWriteNothing()
{
    QFETCH(QVariantList, toggle);
    QFETCH(QVariantList, camera);
    MotionManager manager;
    LogRecorder log(&manager);
    // The valid motion gives the manager something to write, so an untouched file can be put down
    // to the non-finite value.
    manager.setMotion(motionFile(QStringLiteral("idle.motion3.json")), 0, 1);
    // An empty list means the row has no toggle; reading its entries would go out of range.
    if (!toggle.isEmpty())
        manager.setParameter(QStringLiteral("ParamCheek"), toggle[0].toFloat(), toggle[1].toFloat(), 1);
    manager.setPosition(camera[0].toFloat(), camera[1].toFloat());
    manager.setZoomScale(camera[2].toFloat());
    const QString file = m_dir->filePath(QStringLiteral("cc_avatar.cfg"));
    writeFile(file, "previous\n");

    manager.writeSettingFile(m_dir->path(), QStringLiteral("avatar"));

    // One bad number stops the whole file, not just its own line: the valid motion line isn't
    // written either.
    QCOMPARE(readFile(file), QByteArray("previous\n"));
    QCOMPARE(log.entries,
             (QList<TestSupport::LogEntry>{
                 {"error", "カメラまたはパラメータの値が数値ではないため設定ファイルを書き出しませんでした。"}}));
}

void ConfigFileTest::namesThatBreakACommandLineAreLeftOut_data()
{
    QTest::addColumn<QString>("motion");      // the second motion's base name, beside idle on Q
    QTest::addColumn<QString>("parameterId"); // the second toggle's id, beside ParamCheek on Z
    QTest::addColumn<QString>("warning");
    const QString motionWarning =
        QStringLiteral("モーション名に使えない文字が含まれているため設定ファイルに書き出しません。");
    const QString parameterWarning =
        QStringLiteral("パラメータIDに使えない文字が含まれているため設定ファイルに書き出しません。");
    // Written as it is, the line feed would end the motion command and turn the rest of the name
    // into a set_cam_pos command of its own. In the log the character appears as U+FFFD, so the
    // warning stays on one line.
    QTest::newRow("line feed in a motion name") << "x\nset_cam_pos other 9 9 9"
                                                << "ParamEye" << motionWarning + "x\uFFFDset_cam_pos other 9 9 9";
    // Names stand between apostrophes in the file, so one inside the name would end it early.
    QTest::newRow("apostrophe in a motion name") << "it's"
                                                 << "ParamEye" << motionWarning + "it's";
    // Toggle ids follow the same rule as motion names, and a carriage return counts as a line
    // break like a line feed.
    QTest::newRow("carriage return in a parameter id")
        << "wave"
        << "P\rset_cam_pos other 9 9 9" << parameterWarning + "P\uFFFDset_cam_pos other 9 9 9";
    QTest::newRow("apostrophe in a parameter id") << "wave"
                                                  << "P' 0 1 1" << parameterWarning + "P' 0 1 1";
}

void ConfigFileTest::namesThatBreakACommandLineAreLeftOut()
{
    QFETCH(QString, motion);
    QFETCH(QString, parameterId);
    QFETCH(QString, warning);
    MotionManager manager;
    LogRecorder log(&manager);
    // The first motion and the first toggle are valid in each row. They show that a bad name costs
    // its own line and nothing else.
    manager.setMotion(motionFile(QStringLiteral("idle.motion3.json")), 0, 1);
    manager.setMotion(motionFile(motion + QStringLiteral(".motion3.json")), 1, 2);
    manager.setParameter(QStringLiteral("ParamCheek"), 0, 1, 1);
    manager.setParameter(parameterId, 0, 1, 2);

    manager.writeSettingFile(m_dir->path(), QStringLiteral("avatar"));

    const QString file = m_dir->filePath(QStringLiteral("cc_avatar.cfg"));
    // Each row spoils either the second motion or the second toggle. The harmless values "wave"
    // and "ParamEye" mark the one that must still be written, so its line is expected only then.
    const QByteArray motionLines =
        motion == QLatin1String("wave") ? QByteArray("set_special_action_anim avatar 'wave' 2\n") : QByteArray();
    const QByteArray toggleLines = parameterId == QLatin1String("ParamEye")
                                       ? QByteArray("set_special_pose_param avatar 'ParamEye' 0 1 2\n")
                                       : QByteArray();
    QCOMPARE(readFile(file), "\nset_special_action_anim avatar 'idle' 1\n" + motionLines
                                 + "\nset_special_pose_param avatar 'ParamCheek' 0 1 1\n" + toggleLines
                                 + "\nset_cam_pos avatar 0 0 0\n");
    // The warning comes before the success message, and the file still counts as written.
    QCOMPARE(log.entries, (QList<TestSupport::LogEntry>{{"warn", warning}, {"info", file + "を書き出しました。"}}));
}

void ConfigFileTest::unusableModelNameWritesNothing()
{
    QFETCH(QString, modelName);
    MotionManager manager;
    LogRecorder log(&manager);
    manager.setMotion(motionFile(QStringLiteral("idle.motion3.json")), 0, 1);
    const QString out = m_dir->filePath(QStringLiteral("Mod/VP/PC_CustomData/Objects/avatar"));
    // The system can follow a path through "cc_.." only if a folder of that name exists. Without
    // it the write would fail by itself, and the test would pass even if the name were not
    // refused.
    TestSupport::makeFolder(out + "/cc_.."); // planted: "cc_" + "../../evil" would lead out of the folder
    // Taken after the setup, so the comparison covers the whole temporary folder: a stray file
    // counts wherever below it the name might lead.
    const QStringList before = TestSupport::treeOf(m_dir->path());

    manager.writeSettingFile(out, modelName);

    QCOMPARE(TestSupport::treeOf(m_dir->path()), before);
    QCOMPARE(log.entries,
             (QList<TestSupport::LogEntry>{{"error", "モデル名がファイル名に使えないため書き出しませんでした。"}}));
}

void ConfigFileTest::readBack_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QVariantList>("camera"); // x, y, zoom read back as default and current

    QTest::newRow("own output") << QByteArray("\nset_special_action_anim avatar 'idle' 1\n"
                                              "\nset_special_pose_param avatar 'ParamCheek' 0 1 1\n"
                                              "\nset_cam_pos avatar 0 0.5 2\n")
                                << QStringList{"idle -> 1", "ParamCheek (0-1) -> 1", "position: 0 0.5 2"}
                                << QVariantList{0.0, 0.5, 2.0};
    // Messages come by kind, not in file order: motions, then toggles, then camera, so 'b' on the
    // third line is reported first. Both camera lines are applied in turn, which leaves 4 5 6, and
    // the CR at the line ends doesn't spoil the last number.
    QTest::newRow("passes by kind, last camera line wins, CR LF")
        << QByteArray("set_cam_pos avatar 1 2 3\r\n"
                      "set_special_pose_param avatar 'P' 0.25 0.75 8\r\n"
                      "set_special_action_anim avatar 'b' 2\r\n"
                      "set_cam_pos avatar 4 5 6\r\n")
        << QStringList{"b -> 2", "P (0.25-0.75) -> 8", "position: 1 2 3", "position: 4 5 6"}
        << QVariantList{4.0, 5.0, 6.0};
    // The command and model name are matched as the beginning of the line, so lines for avatar2
    // are read for avatar too. restoreHotkeys is stricter and ignores such lines.
    QTest::newRow("prefix matches a longer model name")
        << QByteArray("set_special_action_anim avatar2 'x' 3\nset_cam_pos avatar2 7 8 9\n")
        << QStringList{"x -> 3", "position: 7 8 9"} << QVariantList{7.0, 8.0, 9.0};
    // Splitting at single spaces gives 1, an empty token, 2 and 3. The empty token reads as 0, so
    // x is 1, y is 0 and zoom is 2, and the 3 is left over.
    QTest::newRow("two spaces give an empty token read as 0")
        << QByteArray("set_cam_pos avatar 1  2 3\n") << QStringList{"position: 1 0 2"} << QVariantList{1.0, 0.0, 2.0};
    // Two lines get through. The one without apostrophes gives an empty name and key 0, and 'p' a
    // b c gives zeros for its unreadable numbers. Short lines and those for another model are
    // skipped without a message, so the camera stays at 0 0 0.
    QTest::newRow("too few tokens, other models, no apostrophes, bad numbers")
        << QByteArray("set_special_action_anim avatar 'a'\n"
                      "set_special_action_anim other 'a' 1\n"
                      "set_special_action_anim avatar noquote 1 x\n"
                      "set_special_pose_param avatar 'p' a b\n"
                      "set_special_pose_param avatar 'p' a b c\n"
                      "set_cam_pos avatar 1 2\n"
                      "  \n")
        << QStringList{" -> 0", "p (0-0) -> 0"} << QVariantList{0.0, 0.0, 0.0};
}

void ConfigFileTest::readBack()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, messages);
    QFETCH(QVariantList, camera);

    writeFile(m_dir->filePath(QStringLiteral("cc_avatar.cfg")), content);
    MotionManager manager;
    // Starting from 9 shows whether the values were really replaced, also in the row where no
    // camera line is usable and 0 is expected.
    manager.setDefaultPosition(9, 9);
    manager.setDefaultZoomScale(9);
    LogRecorder log(&manager);

    manager.readSettingFile(m_dir->path(), QStringLiteral("avatar"));

    QCOMPARE(log.texts("info"), messages);
    // The size check rules out entries of another level, which the info texts alone would not
    // reveal.
    QCOMPARE(log.entries.size(), messages.size());
    QCOMPARE(manager.getDefaultPositionX(), camera[0].toFloat());
    QCOMPARE(manager.getDefaultPositionY(), camera[1].toFloat());
    QCOMPARE(manager.getDefaultZoomScale(), camera[2].toFloat());
    // readSettingFile only reports motion and toggle lines; it registers none of them. That is
    // left to restoreHotkeys.
    QVERIFY(!manager.isExistMotion());
    QVERIFY(!manager.isExistParameter());
}

void ConfigFileTest::readResetsDefaultsWithoutFile()
{
    MotionManager manager;
    manager.setDefaultPosition(1, 2);
    manager.setDefaultZoomScale(3);
    // No file was created in this folder, and reading still sets the defaults back to 0 and
    // doesn't leave 1 2 3 from before.
    manager.readSettingFile(m_dir->path(), QStringLiteral("avatar"));
    QCOMPARE(manager.getDefaultPositionX(), 0.0f);
    QCOMPARE(manager.getDefaultPositionY(), 0.0f);
    QCOMPARE(manager.getDefaultZoomScale(), 0.0f);

    // The current camera keeps its values, so it now differs from the defaults.
    manager.writeSettingFile(m_dir->path(), QStringLiteral("avatar"));
    QCOMPARE(readFile(m_dir->filePath(QStringLiteral("cc_avatar.cfg"))), QByteArray("\nset_cam_pos avatar 1 2 3\n"));
}

void ConfigFileTest::readRefusesUnusableModelName()
{
    QFETCH(QString, modelName);
    const QString folder = m_dir->filePath(QStringLiteral("model"));
    TestSupport::makeFolder(folder + "/cc_.."); // planted: "cc_" + "../../evil" would lead to folder/evil.cfg
    // The planted line names the model itself, so it would match and set x to 1 if the path were
    // followed.
    writeFile(folder + "/evil.cfg", ("set_cam_pos " + modelName + " 1 2 3\n").toUtf8());
    MotionManager manager;
    LogRecorder log(&manager);
    // A value other than 0 shows that the defaults are reset even when the name is refused.
    manager.setDefaultPosition(5, 5);

    manager.readSettingFile(folder, modelName);

    QCOMPARE(manager.getDefaultPositionX(), 0.0f);
    QCOMPARE(log.entries, (QList<TestSupport::LogEntry>{
                              {"error", "モデル名がファイル名に使えないため設定ファイルを読み込みませんでした。"}}));
}

void ConfigFileTest::restoringHotkeys_data()
{
    QTest::addColumn<QByteArray>("content");  // a null array: no file at all
    QTest::addColumn<QStringList>("motions"); // key = motion, in list order
    QTest::addColumn<QStringList>("toggles"); // key = id off on, in list order
    QTest::addColumn<QStringList>("warnings");

    const QStringList startingMotions{"Q = idle", "W = wave"};
    QTest::newRow("no file: the motions a model starts with stay")
        << QByteArray() << startingMotions << QStringList{} << QStringList{};
    // The file replaces the starting motions and sets the order of the list. One motion may sit on
    // two keys, here idle on 1 and 6, which are Q and Y; toggle key 8 is Shift+V.
    QTest::newRow("own output, in the file's order")
        << QByteArray("\nset_special_action_anim avatar 'wave' 4\n"
                      "set_special_action_anim avatar 'idle' 1\n"
                      "set_special_action_anim avatar 'idle' 6\n"
                      "\nset_special_pose_param avatar 'ParamTear' -0.5 0.333333 8\n"
                      "set_special_pose_param avatar 'ParamCheek' 0 1 1\n"
                      "\nset_cam_pos avatar 0 0.5 2\n")
        << QStringList{"R = wave", "Q = idle", "Y = idle"}
        << QStringList{"Shift+V = ParamTear -0.5 0.333333", "Z = ParamCheek 0 1"} << QStringList{};
    QTest::newRow("a camera line alone says nothing about the keys")
        << QByteArray("\nset_cam_pos avatar 1 2 3\n") << startingMotions << QStringList{} << QStringList{};
    // A toggle line is enough to make the file decide about the keys. Having no motion line then
    // means no motion keys, so the starting ones are dropped.
    QTest::newRow("toggle lines alone: no motion keys")
        << QByteArray("\nset_special_pose_param avatar 'ParamCheek' 0 1 1\n") << QStringList{}
        << QStringList{"Z = ParamCheek 0 1"} << QStringList{};
    // The line drops the starting motions even though its own motion can't be registered; they
    // don't come back as a fallback.
    QTest::newRow("motion lines of nothing the model has: no motion keys")
        << QByteArray("set_special_action_anim avatar 'gone' 1\n") << QStringList{} << QStringList{}
        << QStringList{"cc_avatar.cfgのモーションgoneがモデルにないためQキーに登録しません。"};
    // The model name must match as a whole here, so the lines for avatar2 count as absent and the
    // starting motions stay.
    QTest::newRow("lines of a model whose name begins with this one's")
        << QByteArray("set_special_action_anim avatar2 'wave' 3\nset_special_pose_param avatar2 'ParamTear' 0 1 2\n"
                      "set_cam_pos avatar2 1 2 3\n")
        << startingMotions << QStringList{} << QStringList{};
    // The writer cuts names at the first dot, so 'a' has to find a.b.motion3.json again.
    QTest::newRow("motion by its base name up to the first dot")
        << QByteArray("set_special_action_anim avatar 'a' 2\n") << QStringList{"W = a.b"} << QStringList{}
        << QStringList{};
    // Each missing item gets its own warning with the key it would have had, and the valid wave
    // line is still used. Toggle ids are compared with case, so paramcheek doesn't find
    // ParamCheek.
    QTest::newRow("what the model lacks")
        << QByteArray("set_special_action_anim avatar 'gone' 3\n"
                      "set_special_action_anim avatar 'wave' 2\n"
                      "set_special_pose_param avatar 'ParamGone' 0 1 5\n"
                      "set_special_pose_param avatar 'paramcheek' 0 1 2\n")
        << QStringList{"W = wave"} << QStringList{}
        << QStringList{"cc_avatar.cfgのモーションgoneがモデルにないためEキーに登録しません。",
                       "cc_avatar.cfgのパラメータParamGoneがモデルにないためShift+Zキーに登録しません。",
                       "cc_avatar.cfgのパラメータparamcheekがモデルにないためXキーに登録しません。"};
    // Motion keys run from 1 to 6 and toggle keys from 1 to 8, so 7 and 9 are the first numbers
    // too high. These lines are readable, so they get a warning about the number and not the one
    // for malformed lines.
    QTest::newRow("key numbers out of range")
        << QByteArray("set_special_action_anim avatar 'idle' 7\n"
                      "set_special_action_anim avatar 'wave' 0\n"
                      "set_special_pose_param avatar 'ParamCheek' 0 1 9\n"
                      "set_special_pose_param avatar 'ParamTear' 0 1 -1\n")
        << QStringList{} << QStringList{}
        << QStringList{"cc_avatar.cfgのモーションidleのキー番号7が不正なため登録しません。",
                       "cc_avatar.cfgのモーションwaveのキー番号0が不正なため登録しません。",
                       "cc_avatar.cfgのパラメータParamCheekのキー番号9が不正なため登録しません。",
                       "cc_avatar.cfgのパラメータParamTearのキー番号-1が不正なため登録しません。"};
    // In order: no apostrophes, an empty name, a key that is no number, an extra token, an
    // unclosed name, a missing value, then unusable values. 1e39 is a valid double but exceeds the
    // largest float, about 3.4e38, and key 1.5 is not a whole number.
    const QStringList malformed{"set_special_action_anim avatar idle 1",
                                "set_special_action_anim avatar '' 1",
                                "set_special_action_anim avatar 'idle' Q",
                                "set_special_action_anim avatar 'idle' 1 2",
                                "set_special_action_anim avatar 'idle",
                                "set_special_pose_param avatar 'ParamCheek' 0 1",
                                "set_special_pose_param avatar 'ParamCheek' off 1 1",
                                "set_special_pose_param avatar 'ParamCheek' 0 nan 1",
                                "set_special_pose_param avatar 'ParamCheek' 0 1e39 1",
                                "set_special_pose_param avatar 'ParamCheek' 0 1 1.5"};
    QStringList malformedWarnings;
    for (const QString& line : malformed)
        malformedWarnings << "cc_avatar.cfgの行を読み取れないため登録しません: " + line;
    // The good line at the end shows that reading goes on after the bad ones. Its doubled spaces
    // are accepted here, whereas readSettingFile takes them for an empty token.
    QTest::newRow("malformed lines")
        << (malformed.join('\n') + "\nset_special_action_anim avatar  'wave'  5\n").toUtf8() << QStringList{"T = wave"}
        << QStringList{} << malformedWarnings;
    // Key 2 first gets idle and the first place, key 1 the second. The later wave line replaces
    // idle on key 2 without moving it, so the list reads W = wave, Q = idle.
    QTest::newRow("several lines on one key: the last wins, in the place of the first")
        << QByteArray("set_special_action_anim avatar 'idle' 2\n"
                      "set_special_action_anim avatar 'idle' 1\n"
                      "set_special_action_anim avatar 'wave' 2\n"
                      "set_special_pose_param avatar 'ParamCheek' 0 1 3\n"
                      "set_special_pose_param avatar 'ParamTear' 0 0.5 3\n")
        << QStringList{"W = wave", "Q = idle"} << QStringList{"C = ParamTear 0 0.5"}
        << QStringList{"cc_avatar.cfgにWキーの行が複数あるため最後の行を使います。",
                       "cc_avatar.cfgにCキーの行が複数あるため最後の行を使います。"};
}

void ConfigFileTest::restoringHotkeys()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, motions);
    QFETCH(QStringList, toggles);
    QFETCH(QStringList, warnings);

    // The third motion is offered to restoreHotkeys but not assigned at the start, so a row can
    // show that a motion without a key is found as well.
    const QStringList motionPaths{motionFile("idle.motion3.json"), motionFile("wave.motion3.json"),
                                  motionFile("a.b.motion3.json")};
    const QStringList motionNames{"idle", "wave", "a.b"};
    // A null array means no file, while an empty one that isn't null would still create an empty
    // file; isEmpty could not tell them apart.
    if (!content.isNull())
        writeFile(m_dir->filePath(QStringLiteral("cc_avatar.cfg")), content);
    MotionManager manager;
    manager.setMotion(motionPaths[0], 0, 1);
    manager.setMotion(motionPaths[1], 1, 2);
    // Attached after the starting motions are set, so the entries counted at the end come from
    // restoreHotkeys alone.
    LogRecorder log(&manager);

    manager.restoreHotkeys(m_dir->path(), QStringLiteral("avatar"), motionPaths, {"ParamCheek", "ParamTear"});

    QStringList restoredMotions;
    // The stored index is turned back into a name through motionNames, which must keep the order
    // of motionPaths. value() gives an empty string for an index out of range, so a wrong index
    // fails the comparison and not an assertion.
    for (int i = 0; i < manager.countMotions(); ++i)
        restoredMotions << Vantor::motionKeyName(manager.getMotionKey(i)) + " = "
                               + motionNames.value(manager.getMotionIndex(i));
    QCOMPARE(restoredMotions, motions);
    QStringList restoredToggles;
    // Key, id, off and on go into one string per toggle, so a single comparison covers the values
    // and their order.
    for (int i = 0; i < manager.countParameters(); ++i)
        restoredToggles << QString("%1 = %2 %3 %4")
                               .arg(Vantor::toggleKeyName(manager.getParameterKey(i)), manager.getParameterId(i))
                               .arg(manager.getParameterOff(i))
                               .arg(manager.getParameterOn(i));
    QCOMPARE(restoredToggles, toggles);
    QCOMPARE(log.texts("warn"), warnings);
    // Equal sizes mean that nothing but warnings was logged: a successful restore stays silent.
    QCOMPARE(log.entries.size(), warnings.size());
}

QTEST_GUILESS_MAIN(ConfigFileTest)
#include "tst_config_file.moc"
