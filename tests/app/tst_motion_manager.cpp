// MotionManager: the hotkey assignment rules and copying the assigned motions.

#include "app_test_support.h"
#include "motion_manager.h"

#include <QTemporaryDir>
#include <QtTest>

using TestSupport::LogEntry;
using TestSupport::LogRecorder;
using TestSupport::readFile;
using TestSupport::writeFile;

// Each test has its own MotionManager, so assignments never carry over. The numbers passed as keys
// start at 1, and the log messages turn them into letters.
class MotionManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void assignments();
    void sameMotionOnTwoKeysWarns();
    void invalidMotionKeys_data();
    void invalidMotionKeys();
    void removeMotion();
    void toggles();
    void invalidToggleKeys();
    void checkEffectivePath_data();
    void checkEffectivePath();
    void camera();

    void saveMotion();
    void saveMotionKeepsCopiesWhenOneFails();

private:
    // Creates the file below model/ and returns its full path, since setMotion refuses a path with
    // no file.
    QString motion(const QString& fileName, const QByteArray& content = "{}");
    // Lists the records in their stored order as {index, key}, so a test can see both what is
    // assigned and where it stands.
    QList<QPair<int, int>> indexAndKeys(MotionManager& manager);

    QScopedPointer<QTemporaryDir> m_dir;
};

void MotionManagerTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

QString MotionManagerTest::motion(const QString& fileName, const QByteArray& content)
{
    const QString path = m_dir->filePath(QStringLiteral("model/") + fileName);
    writeFile(path, content);
    return path;
}

QList<QPair<int, int>> MotionManagerTest::indexAndKeys(MotionManager& manager)
{
    QList<QPair<int, int>> result;
    for (int i = 0; i < manager.countMotions(); ++i)
        result.append({manager.getMotionIndex(i), manager.getMotionKey(i)});
    return result;
}

void MotionManagerTest::assignments()
{
    MotionManager manager;
    LogRecorder log(&manager);
    QVERIFY(!manager.isExistMotion());
    // The arguments after the path are the index and the key. The records stay in the order of
    // assignment and are not sorted by key, as the pairs 1, 3, 2 below show.
    manager.setMotion(motion("a.motion3.json"), 0, 1);
    manager.setMotion(motion("b.motion3.json"), 1, 3);
    manager.setMotion(motion("c.motion3.json"), 2, 2);
    QCOMPARE(indexAndKeys(manager), (QList<QPair<int, int>>{{0, 1}, {1, 3}, {2, 2}}));

    // Another motion on a used key replaces that record where it stands.
    manager.setMotion(motion("d.motion3.json"), 7, 3);
    QCOMPARE(indexAndKeys(manager), (QList<QPair<int, int>>{{0, 1}, {7, 3}, {2, 2}}));
    QVERIFY(log.entries.isEmpty());

    // With three records the valid positions are 0 to 2. Both ends outside that range answer -1,
    // so the getters can be called without a check of the position.
    QCOMPARE(manager.getMotionIndex(3), -1);
    QCOMPARE(manager.getMotionKey(-1), -1);

    manager.clearMotion();
    QVERIFY(!manager.isExistMotion());
    QCOMPARE(manager.countMotions(), 0);
}

void MotionManagerTest::sameMotionOnTwoKeysWarns()
{
    MotionManager manager;
    LogRecorder log(&manager);
    const QString idle = motion("idle.motion3.json");
    manager.setMotion(idle, 0, 1);
    // The index is the same but the key differs, so this adds a record and does not replace one.
    // The warning names the key that already has the motion and does not block the assignment.
    manager.setMotion(idle, 0, 2);
    QCOMPARE(manager.countMotions(), 2);
    QCOMPARE(log.entries, (QList<LogEntry>{{"warn", "idle.motion3.jsonは既にQキーに登録されています。"}}));

    log.entries.clear();
    // One warning for each earlier record of the motion: Q for key 1 and W for key 2. Key 6 is the
    // highest that is accepted.
    manager.setMotion(idle, 0, 6);
    QCOMPARE(log.texts("warn"), (QStringList{"idle.motion3.jsonは既にQキーに登録されています。",
                                             "idle.motion3.jsonは既にWキーに登録されています。"}));
    QCOMPARE(manager.countMotions(), 3);
}

void MotionManagerTest::invalidMotionKeys_data()
{
    QTest::addColumn<int>("key");
    // 0 and 7 lie directly beside the valid range of 1 to 6.
    QTest::newRow("0") << 0;
    QTest::newRow("7") << 7;
    QTest::newRow("-1") << -1;
}

void MotionManagerTest::invalidMotionKeys()
{
    QFETCH(int, key);
    MotionManager manager;
    LogRecorder log(&manager);

    // Both the file and the key are wrong here, yet the log has just the file error: existence is
    // checked first and ends the call. The next call has a real file and reaches the key check.
    manager.setMotion(m_dir->filePath("missing.motion3.json"), 0, key);
    manager.setMotion(motion("a.motion3.json"), 0, key);
    QCOMPARE(log.entries,
             (QList<LogEntry>{{"error", "ファイルが存在しません。"}, {"error", "モーションのkeyが不正な値です"}}));
    QVERIFY(!manager.isExistMotion());

    log.entries.clear();
    manager.removeMotion(key);
    // With nothing assigned, removeMotion logs both the bad key and the empty list. Once a motion
    // exists, as below, the key error stands alone and the record stays.
    QCOMPARE(log.entries, (QList<LogEntry>{{"error", "モーションのkeyが不正な値です"},
                                           {"error", "モーションが登録されていません。"}}));

    log.entries.clear();
    manager.setMotion(motion("a.motion3.json"), 0, 1);
    manager.removeMotion(key);
    QCOMPARE(log.entries, (QList<LogEntry>{{"error", "モーションのkeyが不正な値です"}}));
    QCOMPARE(manager.countMotions(), 1);
}

void MotionManagerTest::removeMotion()
{
    MotionManager manager;
    LogRecorder log(&manager);
    manager.setMotion(motion("a.motion3.json"), 0, 1);
    manager.setMotion(motion("b.motion3.json"), 1, 2);

    // A valid key without a motion is ignored silently, because other motions are assigned.
    manager.removeMotion(5);
    QVERIFY(log.entries.isEmpty());
    manager.removeMotion(2);
    QCOMPARE(log.entries, (QList<LogEntry>{{"info", "Wキーのb.motion3.jsonの登録を解除しました。"}}));
    QCOMPARE(indexAndKeys(manager), (QList<QPair<int, int>>{{0, 1}}));
}

void MotionManagerTest::toggles()
{
    MotionManager manager;
    LogRecorder log(&manager);
    QVERIFY(!manager.isExistParameter());
    manager.setParameter(QStringLiteral("ParamCheek"), 0, 1, 1);
    manager.setParameter(QStringLiteral("ParamTear"), 0, 1, 8);
    // The last argument is the key, and ParamCheek already has key 1. It is replaced without a
    // message, so the removal below names ParamRage.
    manager.setParameter(QStringLiteral("ParamRage"), 0, 1, 1); // replaces Z in place
    QVERIFY(manager.isExistParameter());
    QVERIFY(log.entries.isEmpty());

    // A valid but unused key is silent as long as some toggle exists; after the last one is
    // removed, the same kind of call logs an error.
    manager.removeParameter(3);
    QVERIFY(log.entries.isEmpty());
    manager.removeParameter(1);
    // Key 8 is the highest valid one and is shown as Shift+V, so toggles have 8 keys where motions
    // have 6.
    manager.removeParameter(8);
    QCOMPARE(log.entries, (QList<LogEntry>{{"info", "ParamRageのZキー登録を削除しました。"},
                                           {"info", "ParamTearのShift+Vキー登録を削除しました。"}}));
    QVERIFY(!manager.isExistParameter());

    log.entries.clear();
    manager.removeParameter(2);
    QCOMPARE(log.entries, (QList<LogEntry>{{"error", "パラメータが登録されていません"}}));

    manager.setParameter(QStringLiteral("P"), 0, 1, 4);
    manager.clearParameter();
    QVERIFY(!manager.isExistParameter());
}

void MotionManagerTest::invalidToggleKeys()
{
    MotionManager manager;
    LogRecorder log(&manager);
    // 0 and 9 lie directly beside the valid range of 1 to 8. Both calls log the key error, which
    // makes four. Unlike removeMotion, removeParameter adds no second message about the empty
    // list.
    for (int key : {0, 9}) {
        manager.setParameter(QStringLiteral("P"), 0, 1, key);
        manager.removeParameter(key);
    }
    const QString keyError = QStringLiteral("パラメータのkeyが不正な値です");
    QCOMPARE(log.texts("error"), (QStringList{keyError, keyError, keyError, keyError}));
    QCOMPARE(log.entries.size(), 4);
    QVERIFY(!manager.isExistParameter());
}

void MotionManagerTest::checkEffectivePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ascii") << "/m/idle.motion3.json" << true;
    QTest::newRow("latin-1") << "/m/café.motion3.json" << true;
    QTest::newRow("japanese base name") << "/m/待機.motion3.json" << false;
    QTest::newRow("japanese folder only") << "/モデル/idle.motion3.json" << true;
    // Accepted because the check looks at the name up to the first dot, here "idle". The folder is
    // not looked at either.
    QTest::newRow("japanese after the first dot") << "/m/idle.待機.motion3.json" << true;
}

void MotionManagerTest::checkEffectivePath()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    MotionManager manager;
    LogRecorder log(&manager);
    QCOMPARE(manager.checkEffectivePath(path), accepted);
    // A refusal is logged by checkEffectivePath itself, so its caller has no need to report it
    // again.
    QCOMPARE(log.texts("error"),
             accepted ? QStringList{} : QStringList{"モーション名に日本語が含まれているため読み込めません。"});

    // setMotion itself takes any name; the window checks first.
    manager.setMotion(motion(QFileInfo(path).fileName()), 0, 1);
    QCOMPARE(manager.countMotions(), 1);
}

void MotionManagerTest::camera()
{
    MotionManager manager;
    // This sets the current position as well as the default. Calling it after setPosition would
    // discard the position set there.
    manager.setDefaultPosition(1, 2);
    manager.setDefaultZoomScale(3);
    QCOMPARE(manager.getDefaultPositionX(), 1.0f);
    QCOMPARE(manager.getDefaultPositionY(), 2.0f);
    QCOMPARE(manager.getDefaultZoomScale(), 3.0f);

    // Defaults set the current values too: nothing differs, nothing is written.
    manager.writeSettingFile(m_dir->path(), QStringLiteral("avatar"));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("cc_avatar.cfg")));

    // These change the current values and leave the defaults, and that difference is what makes
    // writeSettingFile create the file.
    manager.setPosition(4, 5);
    manager.setZoomScale(6);
    QCOMPARE(manager.getDefaultPositionX(), 1.0f);
    manager.writeSettingFile(m_dir->path(), QStringLiteral("avatar"));
    // The line has the model name, then x, y and zoom, with whole numbers written without
    // decimals. It starts with a line feed, so it stands on its own line even after text that
    // lacks one.
    QCOMPARE(readFile(m_dir->filePath("cc_avatar.cfg")), QByteArray("\nset_cam_pos avatar 4 5 6\n"));
}

void MotionManagerTest::saveMotion()
{
    MotionManager manager;
    LogRecorder log(&manager);
    const QString exportFolder = m_dir->filePath("export");
    manager.saveMotion(exportFolder);
    QVERIFY(!QFileInfo::exists(exportFolder)); // nothing assigned, nothing created

    manager.setMotion(motion("idle.motion3.json", "idle"), 0, 1);
    // The copy goes straight into motions/ under its file name; the folder "sub" is not kept.
    manager.setMotion(motion("sub/wave.motion3.json", "wave"), 1, 2);
    // Written but not assigned: it is the file that the next assignment leads to.
    motion("a.motion3.json", "plain a");
    // The name is cut at the first dot, so "a.b.motion3.json" becomes "a" and the file looked up
    // is a.motion3.json. The export therefore has "plain a" and not "a.b".
    manager.setMotion(motion("a.b.motion3.json", "a.b"), 2, 3); // found as a.motion3.json
    // This also creates the export folder, which saveMotion would otherwise make itself. The old
    // content must be replaced.
    writeFile(exportFolder + "/motions/idle.motion3.json", "old idle");

    manager.saveMotion(exportFolder);

    QCOMPARE(
        TestSupport::treeOf(exportFolder),
        (QStringList{"motions/", "motions/a.motion3.json", "motions/idle.motion3.json", "motions/wave.motion3.json"}));
    QCOMPARE(readFile(exportFolder + "/motions/idle.motion3.json"), QByteArray("idle"));
    QCOMPARE(readFile(exportFolder + "/motions/wave.motion3.json"), QByteArray("wave"));
    QCOMPARE(readFile(exportFolder + "/motions/a.motion3.json"), QByteArray("plain a"));
    QVERIFY(log.entries.isEmpty());

    // The export folder's parent must exist: one level is created, no more.
    QTest::ignoreMessage(QtDebugMsg, "コピー先のディレクトリ生成に失敗しました");
    manager.saveMotion(m_dir->filePath("no/such/folder"));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("no")));
    // The error names the motions folder inside the export folder, since that is the one that
    // could not be made.
    QCOMPARE(log.texts("error"),
             QStringList{"コピー先のフォルダを作成できませんでした。" + m_dir->filePath("no/such/folder/motions")});

    // A motions folder that is a link is not written through.
    TestSupport::makeFolder(m_dir->filePath("elsewhere"));
    TestSupport::makeFolder(m_dir->filePath("linked"));
    QVERIFY(QFile::link(m_dir->filePath("elsewhere"), m_dir->filePath("linked/motions")));
    QTest::ignoreMessage(QtDebugMsg, "コピー先のディレクトリ生成に失敗しました");
    manager.saveMotion(m_dir->filePath("linked"));
    QCOMPARE(TestSupport::treeOf(m_dir->filePath("elsewhere")), QStringList{});
    // The log was not cleared, so this counts one error from the missing parent and one from the
    // link. Three motions are assigned, which shows that a failed folder ends the save before it
    // tries the files.
    QCOMPARE(log.texts("error").size(), 2);
}

void MotionManagerTest::saveMotionKeepsCopiesWhenOneFails()
{
    MotionManager manager;
    LogRecorder log(&manager);
    // Larger than the limit of 1024 bytes set below, so this copy fails partway. It is assigned
    // first to show that the later motion is still copied.
    const QString big = motion("big.motion3.json", QByteArray(4096, 'b'));
    manager.setMotion(big, 0, 1);
    manager.setMotion(motion("small.motion3.json", "small"), 1, 2);
    const QString exportFolder = m_dir->filePath("export");
    // The copy from an earlier export. It must survive whole when the new one cannot be written.
    writeFile(exportFolder + "/motions/big.motion3.json", "previous big");
    {
        TestSupport::FileSizeLimit limit(1024);
        manager.saveMotion(exportFolder);
    }
    QCOMPARE(readFile(exportFolder + "/motions/big.motion3.json"), QByteArray("previous big"));
    QCOMPARE(readFile(exportFolder + "/motions/small.motion3.json"), QByteArray("small"));
    QCOMPARE(log.entries.size(), 1);
    QCOMPARE(log.entries[0].first, QStringLiteral("error"));
    QVERIFY(log.entries[0].second.contains(exportFolder + "/motions/big.motion3.json"));

    // A missing source is reported the same way and the others still arrive.
    log.entries.clear();
    // The record still points to the removed file. The manager does not notice until it copies, so
    // the error comes from saveMotion.
    QVERIFY(QFile::remove(big));
    manager.saveMotion(exportFolder);
    QCOMPARE(log.entries.size(), 1);
    QCOMPARE(readFile(exportFolder + "/motions/small.motion3.json"), QByteArray("small"));
}

// Creates a QCoreApplication, which needs no display; a test that used widgets would need
// QTEST_MAIN instead.
QTEST_GUILESS_MAIN(MotionManagerTest)
#include "tst_motion_manager.moc"
