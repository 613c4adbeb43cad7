// FacerigDirectory: finding, choosing and remembering FaceRig's folder.

#include "app_test_support.h"
#include "facerig_directory.h"
#include "fake_steam.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::FakeSteam;
using TestSupport::LogEntry;
using TestSupport::LogRecorder;
using Setup = TestSupport::FakeSteamSetup;

namespace {

// Relative to the temporary folder, like the other paths in the tables; path() makes them absolute
// once a test runs.
const QString nativeSteam = FakeSteam::nativeInstallation();
const QString nativeList = FakeSteam::nativeLibraryList();

// The installation's own library listed first, then lib2.
QByteArray libraryList(const QString& installation)
{
    return FakeSteam::newLayout({installation, "lib2"});
}

} // namespace

// FacerigDirectory looks for FaceRig in its constructor, so a test lays out folders, HOME and the
// saved path first and builds the object afterwards. Qt Test calls a _data function before init(),
// when the row's temporary folder does not exist yet. The tables therefore hold relative paths or
// steps to run later, and the test functions turn them into real folders.
class FacerigDirectoryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosingFolders_data();
    void choosingFolders();
    void failedChoiceAfterGoodOne();
    void savedPathIsUsedAlone();
    void steamLibrariesAreSearched_data();
    void steamLibrariesAreSearched();
    void nothingFound();
    void customDataPath();
    void runFacerig();
    void runFacerigThroughTheLauncher_data();
    void runFacerigThroughTheLauncher();
    void openFacerigDir();

private:
    // Needs the folder made by init(), so it cannot be used in the _data functions.
    QString path(const QString& relative) const { return m_dir->filePath(relative); }
    // "default" stands for a missing key, which keeps "nothing was saved" apart from a saved empty
    // string.
    QString savedPath() const { return QSettings().value("FaceRigPath", "default").toString(); }

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<TestSupport::IsolatedSettings> m_settings;
    // HOME as it was before init() changed it; cleanup() puts it back.
    QByteArray m_home;
};

void FacerigDirectoryTest::init()
{
    m_dir.reset(new QTemporaryDir);
    // A failure here ends the row before the test body runs.
    QVERIFY(m_dir->isValid());
    m_settings.reset(new TestSupport::IsolatedSettings);
    // A home without Steam, so the standard folders fail unless a test makes one.
    m_home = qgetenv("HOME");
    TestSupport::makeFolder(path("home"));
    // m_home has to be read before this, or cleanup() would put the temporary home back instead of
    // the real one. Rows that name "home/..." rely on this folder being HOME.
    qputenv("HOME", path("home").toUtf8());
}

void FacerigDirectoryTest::cleanup()
{
    // Also runs after a failed test, so the next init() reads the real HOME again.
    qputenv("HOME", m_home);
    m_settings.reset();
}

void FacerigDirectoryTest::choosingFolders_data()
{
    QTest::addColumn<QStringList>("folders"); // to create below the temporary folder
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("accepted"); // empty: refused

    QTest::newRow("the FaceRig folder itself") << QStringList{"steam/common/FaceRig"} << "steam/common/FaceRig"
                                               << "steam/common/FaceRig";
    // Paths are compared as text: the slash has to survive both in facerigPath() and in the
    // settings, so tidying the path would fail this row.
    QTest::newRow("trailing slash kept as given") << QStringList{"steam/common/FaceRig"} << "steam/common/FaceRig/"
                                                  << "steam/common/FaceRig/";
    QTest::newRow("the folder holding it") << QStringList{"steam/common/FaceRig"} << "steam/common"
                                           << "steam/common/FaceRig";
    // "steam/common/" and "FaceRig" are joined with one slash; "steam/common//FaceRig" would fail
    // the comparison.
    QTest::newRow("holding it, trailing slash") << QStringList{"steam/common/FaceRig"} << "steam/common/"
                                                << "steam/common/FaceRig";
    // The folder exists, but its name differs in case and it holds no FaceRig, so neither way of
    // accepting it applies.
    QTest::newRow("other letter case") << QStringList{"steam/facerig"} << "steam/facerig"
                                       << "";
    // The outer folder does not count as FaceRig itself, so the choice moves on to the one inside.
    QTest::newRow("other case holding the right one") << QStringList{"steam/facerig/FaceRig"} << "steam/facerig"
                                                      << "steam/facerig/FaceRig";
    // The right name is not enough; the folder has to exist.
    QTest::newRow("missing FaceRig folder") << QStringList{} << "steam/common/FaceRig"
                                            << "";
    // Existing is not enough either: "games" neither is FaceRig nor holds it.
    QTest::newRow("unrelated folder") << QStringList{"games"} << "games"
                                      << "";
}

void FacerigDirectoryTest::choosingFolders()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, chosen);
    QFETCH(QString, accepted);
    for (const QString& folder : folders)
        TestSupport::makeFolder(path(folder));

    FacerigDirectory facerig;
    // Connected after the constructor, so the list holds only what setFacerigDir() reports.
    LogRecorder log(&facerig);
    facerig.setFacerigDir(path(chosen));

    if (accepted.isEmpty()) {
        QCOMPARE(facerig.facerigPath(), QString());
        // The message names the path as it was chosen, not the FaceRig folder that was looked for
        // below it. Comparing the whole list also rules out a second message.
        QCOMPARE(log.entries, (QList<LogEntry>{{"error", "FaceRigが見つかりませんでした。" + path(chosen)}}));
        // A refused choice writes no key at all.
        QCOMPARE(savedPath(), QStringLiteral("default"));
    } else {
        QCOMPARE(facerig.facerigPath(), path(accepted));
        QVERIFY(log.entries.isEmpty());
        // An accepted choice is saved at once, with the same text that facerigPath() returns.
        QCOMPARE(savedPath(), path(accepted));
    }
}

void FacerigDirectoryTest::failedChoiceAfterGoodOne()
{
    TestSupport::makeFolder(path("FaceRig"));
    FacerigDirectory facerig;
    facerig.setFacerigDir(path("FaceRig"));
    QCOMPARE(facerig.facerigPath(), path("FaceRig"));

    facerig.setFacerigDir(path("elsewhere"));
    // A refused choice empties the path in use but leaves the saved one, so an object built later
    // would start with the earlier good folder again.
    QCOMPARE(facerig.facerigPath(), QString());
    QCOMPARE(savedPath(), path("FaceRig")); // never cleared
}

void FacerigDirectoryTest::savedPathIsUsedAlone()
{
    // A stale saved folder: FaceRig is not found, and the Steam folder that exists is not tried.
    TestSupport::makeFolder(path("home/.steam/steam/steamapps/common/FaceRig"));
    // Has to be saved before the object is built, since the constructor reads it.
    QSettings().setValue("FaceRigPath", path("gone/FaceRig"));
    {
        // ignoreMessage() also expects: the test fails if the message does not come. Both are
        // announced before the constructor that prints them.
        QTest::ignoreMessage(QtDebugMsg, qPrintable("start faceRig Path: " + path("gone/FaceRig")));
        QTest::ignoreMessage(QtDebugMsg, "load Setting Path");
        FacerigDirectory facerig;
        QCOMPARE(facerig.facerigPath(), QString());
        // The stale path is neither cleared nor replaced by the Steam folder.
        QCOMPARE(savedPath(), path("gone/FaceRig"));
    }

    // Only the folder is new; the saved path is the same. The second object finds it, so a saved
    // folder that comes back, such as one on a drive mounted again, works without a new choice.
    TestSupport::makeFolder(path("gone/FaceRig"));
    FacerigDirectory facerig;
    QCOMPARE(facerig.facerigPath(), path("gone/FaceRig"));
}

void FacerigDirectoryTest::steamLibrariesAreSearched_data()
{
    // A row carries the steps that build its folders rather than the folders, because the
    // temporary folder does not exist yet when the table is filled.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("found"); // relative; empty when FaceRig is not found

    QTest::newRow("in the installation's own library")
        << Setup([](const FakeSteam& s) { s.installFacerig(nativeSteam); })
        << nativeSteam + "/steamapps/common/FaceRig";
    // The installation exists without FaceRig, so the only way to lib2 is its entry in the library
    // list.
    QTest::newRow("in the second library") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.write(nativeList, libraryList(nativeSteam));
        s.installFacerig("lib2");
    }) << "lib2/steamapps/common/FaceRig";
    // FaceRig is in both libraries. libraryList() names the installation first, and that order
    // decides.
    QTest::newRow("the earlier library wins") << Setup([](const FakeSteam& s) {
        s.installFacerig(nativeSteam);
        s.write(nativeList, libraryList(nativeSteam));
        s.installFacerig("lib2");
    }) << nativeSteam + "/steamapps/common/FaceRig";
    // "home/.steam/steam" is searched before nativeSteam; the order in which the folders were made
    // plays no part.
    QTest::newRow("the earlier installation wins") << Setup([](const FakeSteam& s) {
        s.installFacerig(nativeSteam);
        s.installFacerig("home/.steam/steam");
    }) << "home/.steam/steam/steamapps/common/FaceRig";
    // Two standard places lead to one installation here. The search still has to reach lib2
    // through its list.
    QTest::newRow("one installation through a link") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.write(nativeList, libraryList(nativeSteam));
        s.installFacerig("lib2");
        s.link("home/.steam/steam", nativeSteam);
    }) << "lib2/steamapps/common/FaceRig";
    // The Flatpak Steam keeps its data below its own folder in HOME, so its library list is a
    // separate one.
    QTest::newRow("in a library of the Flatpak Steam") << Setup([](const FakeSteam& s) {
        const QString flatpak = "home/.var/app/com.valvesoftware.Steam/.local/share/Steam";
        s.makeLibrary(flatpak);
        s.write(flatpak + "/steamapps/libraryfolders.vdf", libraryList(flatpak));
        s.installFacerig("lib2");
    }) << "lib2/steamapps/common/FaceRig";
    // Without its last three bytes the list cannot be read, but the installation's own library is
    // searched without it.
    QTest::newRow("a broken list keeps the installation") << Setup([](const FakeSteam& s) {
        s.installFacerig(nativeSteam);
        s.write(nativeList, libraryList(nativeSteam).chopped(3));
    }) << nativeSteam + "/steamapps/common/FaceRig";
    // The counterpart of the row above: nothing is taken from a damaged list, so a FaceRig that
    // only the list leads to is not found.
    QTest::newRow("a broken list hides the second library") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.write(nativeList, libraryList(nativeSteam).chopped(3));
        s.installFacerig("lib2");
    }) << "";
}

void FacerigDirectoryTest::steamLibrariesAreSearched()
{
    QFETCH(Setup, setup);
    QFETCH(QString, found);
    // Builds the row's folders; has to come before the constructor, which searches them.
    setup(FakeSteam(m_dir->path()));

    FacerigDirectory facerig;
    // path() of an empty string is the temporary folder itself, so "not found" needs its own
    // branch.
    QCOMPARE(facerig.facerigPath(), found.isEmpty() ? QString() : path(found));
    // A folder found by searching is saved like a chosen one, so the next start uses it alone. A
    // search without result saves nothing.
    QCOMPARE(savedPath(), found.isEmpty() ? QStringLiteral("default") : path(found));
}

void FacerigDirectoryTest::nothingFound()
{
    QTest::ignoreMessage(QtDebugMsg, "start faceRig Path: default");
    QTest::ignoreMessage(QtDebugMsg, "load Standard FaceRig Path");
    FacerigDirectory facerig;
    QCOMPARE(facerig.facerigPath(), QString());
    QCOMPARE(savedPath(), QStringLiteral("default"));
    // Without a FaceRig folder the answer is the current directory, not an empty string.
    QCOMPARE(facerig.facerigCustomDataPath(), QStringLiteral("."));
}

void FacerigDirectoryTest::customDataPath()
{
    TestSupport::makeFolder(path("FaceRig"));
    FacerigDirectory facerig;
    facerig.setFacerigDir(path("FaceRig"));
    QCOMPARE(facerig.facerigCustomDataPath(), path("FaceRig")); // no model folder yet

    // Made after the first call on the same object: the folder is looked up on each call, so the
    // earlier answer must not be kept.
    TestSupport::makeFolder(path("FaceRig/Mod/VP/PC_CustomData/Objects"));
    QCOMPARE(facerig.facerigCustomDataPath(), path("FaceRig/Mod/VP/PC_CustomData/Objects"));
}

void FacerigDirectoryTest::runFacerig()
{
    // Bin exists without the executable, so the folder is accepted and only the start fails.
    TestSupport::makeFolder(path("FaceRig/Bin"));
    FacerigDirectory facerig;
    LogRecorder log(&facerig);
    facerig.setFacerigDir(path("FaceRig"));

    facerig.runFacerig();
    QCOMPARE(log.entries, (QList<LogEntry>{{"error", "FaceRigの実行ファイルが見つかりませんでした。"
                                                         + path("FaceRig/Bin/FaceRig")}}));

    // A stand-in executable that leaves a mark when it runs.
    const QString executable = path("FaceRig/Bin/FaceRig");
    // The mark lands beside the script whatever the working directory is, because its folder comes
    // from $0.
    TestSupport::writeFile(executable, "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
    // The file can only be started once its owner may execute it.
    QVERIFY(QFile::setPermissions(executable, QFile::permissions(executable) | QFileDevice::ExeOwner));
    // Drops the error of the first attempt, which would fail the check below.
    log.entries.clear();
    facerig.runFacerig();
    QVERIFY(log.entries.isEmpty());
    // The script runs in a process of its own and may finish after runFacerig() returns, so the
    // check is repeated until the mark appears or the time runs out.
    QTRY_VERIFY(QFileInfo::exists(path("FaceRig/Bin/started")));
}

void FacerigDirectoryTest::runFacerigThroughTheLauncher_data()
{
    QTest::addColumn<QString>("appId"); // of FaceRig's manifest; empty for none
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("error"); // empty when started

    const QString executable = "lib2/steamapps/common/FaceRig/Bin/FaceRig";
    QTest::newRow("through Steam") << "274920" << true << "open steam://rungameid/274920"
                                   << "";
    // A failed start through Steam does not fall back to the executable: the test expects one call
    // and one error.
    QTest::newRow("Steam fails") << "274920" << false << "open steam://rungameid/274920"
                                 << "SteamからFaceRigを起動できませんでした。steam://rungameid/274920";
    // Without a manifest there is no app id to hand to Steam, so the executable is started
    // directly.
    QTest::newRow("no manifest: the executable") << "" << true << "run " + executable << "";
    // A launcher that fails gives the same message as a missing executable.
    QTest::newRow("the executable fails")
        << "" << false << "run " + executable << "FaceRigの実行ファイルが見つかりませんでした。" + executable;
}

void FacerigDirectoryTest::runFacerigThroughTheLauncher()
{
    QFETCH(QString, appId);
    QFETCH(bool, succeeds);
    QFETCH(QString, call);
    QFETCH(QString, error);
    const FakeSteam steam(m_dir->path());
    steam.makeLibrary(nativeSteam);
    steam.write(nativeList, libraryList(nativeSteam));
    steam.installFacerig("lib2", appId);

    FacerigDirectory facerig;
    // Makes sure the search reached lib2, on which the expected calls depend.
    QCOMPARE(facerig.facerigPath(), path("lib2/steamapps/common/FaceRig"));
    TestSupport::RecordingLauncher launcher{succeeds, {}};
    // Has to be set before runFacerig(); the launcher notes the call and returns the row's result
    // instead of starting anything.
    facerig.setLauncher(launcher.launcher());
    LogRecorder log(&facerig);
    facerig.runFacerig();

    // The executable's path stands relative to the temporary folder in the table.
    QCOMPARE(launcher.calls, QStringList{call.replace("run lib2/", "run " + path("lib2/"))});
    if (error.isEmpty())
        QVERIFY(log.entries.isEmpty());
    else
        QCOMPARE(log.entries, (QList<LogEntry>{{"error", error.replace("lib2/", path("lib2/"))}}));
}

void FacerigDirectoryTest::openFacerigDir()
{
    // Has to exist before the folder is opened, so that the address ends up in its list.
    TestSupport::OpenedUrls opened;
    TestSupport::makeFolder(path("FaceRig"));
    FacerigDirectory facerig;
    LogRecorder log(&facerig);
    facerig.setFacerigDir(path("FaceRig"));

    const QString models = path("FaceRig/Mod/VP/PC_CustomData/Objects");
    facerig.openFacerigDir();
    // Unlike facerigCustomDataPath(), opening does not fall back to the FaceRig folder when the
    // model folder is missing; it reports the missing path and opens nothing.
    QCOMPARE(log.entries, (QList<LogEntry>{{"error", "FaceRigのフォルダが見つかりませんでした。" + models}}));
    QVERIFY(opened.urls.isEmpty());

    TestSupport::makeFolder(models);
    log.entries.clear();
    facerig.openFacerigDir();
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(opened.urls, (QList<QUrl>{QUrl::fromLocalFile(models)}));
}

QTEST_MAIN(FacerigDirectoryTest)
#include "tst_facerig_directory.moc"
