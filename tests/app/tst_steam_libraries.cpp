// Steam's installations and libraries, the app manifests in them and the way FaceRig
// is started, on fake Steam installations in a temporary folder. Nothing is started.

#include "app_test_support.h"
#include "fake_steam.h"
#include "platform/facerig_install_folders.h"
#include "platform/facerig_start.h"
#include "platform/keyvalues_text.h"
#include "platform/steam_app_manifest.h"
#include "platform/steam_libraries.h"

#include <QTemporaryDir>
#include <QtTest>

using TestSupport::FakeSteam;
using Setup = TestSupport::FakeSteamSetup;

namespace {

// These paths are relative to the temporary folder, which is made anew for each row;
// FakeSteam::path makes absolute ones from them.
const QString nativeSteam = FakeSteam::nativeInstallation();
const QString nativeList = FakeSteam::nativeLibraryList();
const auto oldLayout = FakeSteam::oldLayout;
const auto newLayout = FakeSteam::newLayout;

} // namespace

// The library, manifest and start plan tables store a Setup in each row, and the test function
// runs it before asking the code under test. Qt fills a table before it calls init for the rows,
// so the fake Steam of a row does not exist yet at that point; the setups have to be stored as
// callables for this reason.
class SteamLibrariesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void libraries_data();
    void libraries();
    void facerigCandidatesFollowTheStandardFolders();
    void appManifest_data();
    void appManifest();
    void startPlan_data();
    void startPlan();
    void startUsesTheLauncherOfThePlan_data();
    void startUsesTheLauncherOfThePlan();

private:
    // Declared before m_steam, so it is destroyed after it and the folder outlives the object that
    // works in it.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FakeSteam> m_steam;
};

// Qt runs this before each test function and again for each data row, so no row sees the files of
// another. Resetting m_dir deletes the previous folder, and the new FakeSteam then takes the path
// of the new one.
void SteamLibrariesTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_steam.reset(new FakeSteam(m_dir->path()));
    // Present in the rows without Steam too, so they search a home folder with nothing in it and
    // not a missing one.
    TestSupport::makeFolder(m_steam->path("home"));
}

// An installation counts as a library itself, whether or not its list names it, and comes ahead of
// the libraries it lists. The rows that reject a list or its entries still create lib2, so it is
// the list and not a missing folder that keeps it out.
void SteamLibrariesTest::libraries_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("steamPath");     // what the registry names, relative; or empty
    QTest::addColumn<QStringList>("libraries"); // "folder" or "folder:id,id", relative

    QTest::newRow("no Steam") << Setup([](const FakeSteam&) {}) << "" << QStringList{};
    QTest::newRow("installation alone") << Setup([](const FakeSteam& s) { s.makeLibrary(nativeSteam); }) << ""
                                        << QStringList{nativeSteam};
    // The old layout carries no app ids, so the expected entries have no colon part. The
    // installation is not in its own list and still comes first.
    QTest::newRow("old layout") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.makeLibrary("lib2");
        s.makeLibrary("lib3");
        s.write(nativeList, oldLayout({"lib2", "lib3"}));
    }) << "" << QStringList{nativeSteam, "lib2", "lib3"};
    // The list names the installation too. It must appear once, with the ids of that entry, and
    // not a second time as a listed library.
    QTest::newRow("new layout, the installation listed as 0") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.makeLibrary("lib2");
        s.write(nativeList, newLayout({nativeSteam + ":228980", "lib2:274920,440"}));
    }) << "" << QStringList{nativeSteam + ":228980", "lib2:274920,440"};
    // The folder gone is listed but never created, so it is skipped, and reading goes on to lib3.
    QTest::newRow("library that does not exist") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.makeLibrary("lib3");
        s.write(nativeList, newLayout({"gone", "lib3"}));
    }) << "" << QStringList{nativeSteam, "lib3"};
    // The three spellings name one folder, so one entry remains and collects their ids: 1, then 2,
    // while the repeated 1 adds nothing.
    QTest::newRow("library listed twice") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.makeLibrary("lib2");
        s.write(nativeList, newLayout({"lib2:1", "lib2/:2", "lib2/../lib2:1"}));
    }) << "" << QStringList{nativeSteam, "lib2:1,2"};
    // Written out by hand because these entries are not absolute paths: 1 is relative, 2 is empty
    // and 3 is a block without a path. None of them gives a library.
    QTest::newRow("relative and empty paths") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.makeLibrary("lib2");
        s.write(nativeList, "\"libraryfolders\" { \"1\" \"lib2\" \"2\" \"\" \"3\" { \"apps\" { } } }");
    }) << "" << QStringList{nativeSteam};
    // A list that ends before its block is closed yields nothing, not even the entry that comes
    // before the break. The installation does not depend on the list and remains.
    QTest::newRow("broken list") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.makeLibrary("lib2");
        s.write(nativeList, oldLayout({"lib2"}).replace("}\n", ""));
    }) << "" << QStringList{nativeSteam};
    // The text itself is valid. The newlines alone are as long as the limit, so together with the
    // list they exceed it and the list is not used.
    QTest::newRow("oversized list") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.makeLibrary("lib2");
        s.write(nativeList, oldLayout({"lib2"}) + QByteArray(Vantor::KeyValuesLimits::fileBytes, '\n'));
    }) << "" << QStringList{nativeSteam};
    // The entry is well formed but stands under another root key, so it is ignored.
    QTest::newRow("list without libraryfolders") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.makeLibrary("lib2");
        s.write(nativeList, "\"other\" { \"1\" \"$ROOT/lib2\" }");
    }) << "" << QStringList{nativeSteam};
    // The link and its target are one folder, so it is reported once. The link's own path is
    // expected, not the path it resolves to, because the result keeps the spelling under which the
    // folder was found.
    QTest::newRow("one installation through a link") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.link("home/.steam/steam", nativeSteam);
    }) << "" << QStringList{"home/.steam/steam"};
    // Both lists name lib2. It keeps its place after the native installation, so the second
    // installation adds just itself and flatlib.
    QTest::newRow("every installation, each with its libraries") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.makeLibrary("lib2");
        s.makeLibrary("flatlib");
        s.write(nativeList, oldLayout({"lib2"}));
        const QString flatpak = "home/.var/app/com.valvesoftware.Steam/.local/share/Steam";
        s.makeLibrary(flatpak);
        s.write(flatpak + "/steamapps/libraryfolders.vdf", oldLayout({"lib2", "flatlib"}));
    }) << "" << QStringList{nativeSteam, "lib2", "home/.var/app/com.valvesoftware.Steam/.local/share/Steam", "flatlib"};
    // The folder from the registry is searched before the native one, and its library lib2 follows
    // it at once, ahead of the native installation.
    QTest::newRow("the registry's folder first") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.makeLibrary("registered");
        s.makeLibrary("lib2");
        s.write("registered/steamapps/libraryfolders.vdf", oldLayout({"lib2"}));
    }) << "registered" << QStringList{"registered", "lib2", nativeSteam};
}

void SteamLibrariesTest::libraries()
{
    QFETCH(Setup, setup);
    QFETCH(QString, steamPath);
    QFETCH(QStringList, libraries);
    // Has to come before the search below, which reads the files created here.
    setup(*m_steam);

    QStringList found;
    for (const Vantor::SteamLibrary& library : Vantor::allSteamLibraries(m_steam->lookup(steamPath))) {
        // The temporary folder gets a new name in each run, so the results are made relative to it
        // before they are compared.
        QString entry = QDir(m_dir->path()).relativeFilePath(library.folder);
        // Without ids the entry stays a bare folder, as the table writes it; with the ids 1 and 2
        // it reads lib2:1,2.
        if (!library.appIds.isEmpty())
            entry += ':' + library.appIds.join(',');
        found.append(entry);
    }
    // Lists are compared element by element, so this checks the order as well as the content.
    QCOMPARE(found, libraries);
}

// Candidates are paths to try, not finds: no FaceRig is installed here, yet each library
// contributes one. They follow the standard folders in the order of the libraries.
void SteamLibrariesTest::facerigCandidatesFollowTheStandardFolders()
{
    m_steam->makeLibrary(nativeSteam);
    m_steam->makeLibrary("lib2");
    m_steam->write(nativeList, oldLayout({"lib2"}));

    const QStringList standard = Vantor::standardFacerigFolders();
    // The last comparison takes the standard folders from the code under test, so their number and
    // both ends are checked against fixed values first.
    QCOMPARE(standard.size(), 6);
    QCOMPARE(standard.first(), QStringLiteral("C:/Program Files (x86)/Steam/steamapps/common/FaceRig"));
    QCOMPARE(standard.last(), QStringLiteral("D:/Steam/steamapps/common/FaceRig"));
    const QStringList libraries{m_steam->path(nativeSteam + "/steamapps/common/FaceRig"),
                                m_steam->path("lib2/steamapps/common/FaceRig")};
    QCOMPARE(Vantor::facerigFolderCandidates(m_steam->lookup()), standard + libraries);
}

// The id comes from a manifest that names the FaceRig folder. Ids listed for the library are tried
// first, then the manifests in name order; an empty result means that none matched.
void SteamLibrariesTest::appManifest_data()
{
    QTest::addColumn<Setup>("setup"); // writes into lib/steamapps
    QTest::addColumn<QStringList>("listedIds");
    QTest::addColumn<QString>("appId");

    QTest::newRow("id found") << Setup([](const FakeSteam& s) {
        s.write("lib/steamapps/appmanifest_440.acf", FakeSteam::manifest("440", "Other Game"));
        s.write("lib/steamapps/appmanifest_274920.acf", FakeSteam::manifest("274920", "FaceRig"));
    }) << QStringList{} << "274920";
    QTest::newRow("no FaceRig manifest") << Setup([](const FakeSteam& s) {
        s.write("lib/steamapps/appmanifest_440.acf", FakeSteam::manifest("440", "Other Game"));
    }) << QStringList{} << "";
    QTest::newRow("no manifest at all") << Setup([](const FakeSteam& s) { s.makeLibrary("lib"); }) << QStringList{}
                                        << "";
    // The folder name is compared with its letter case, so facerig is not FaceRig.
    QTest::newRow("other letter case") << Setup([](const FakeSteam& s) {
        s.write("lib/steamapps/appmanifest_274920.acf", FakeSteam::manifest("274920", "facerig"));
    }) << QStringList{} << "";
    // The last three bytes are cut off. A manifest that does not parse to its end gives no id,
    // even if the needed values come earlier.
    QTest::newRow("broken manifest") << Setup([](const FakeSteam& s) {
        s.write("lib/steamapps/appmanifest_274920.acf", FakeSteam::manifest("274920", "FaceRig").chopped(3));
    }) << QStringList{} << "";
    // The broken file sorts first and already mentions FaceRig. It must be passed over without
    // ending the search.
    QTest::newRow("broken manifest beside a good one") << Setup([](const FakeSteam& s) {
        s.write("lib/steamapps/appmanifest_1.acf", "\"AppState\" { \"installdir\" \"FaceRig");
        s.write("lib/steamapps/appmanifest_274920.acf", FakeSteam::manifest("274920", "FaceRig"));
    }) << QStringList{} << "274920";
    // A valid manifest, padded with as many spaces as the limit allows bytes, so the file as a
    // whole is too large.
    QTest::newRow("oversized manifest") << Setup([](const FakeSteam& s) {
        s.write("lib/steamapps/appmanifest_274920.acf",
                FakeSteam::manifest("274920", "FaceRig") + QByteArray(Vantor::KeyValuesLimits::fileBytes, ' '));
    }) << QStringList{} << "";
    // The file name says 274920 and the content 999. Neither is returned, since an id counts only
    // if both agree.
    QTest::newRow("id inside differs from the name") << Setup([](const FakeSteam& s) {
        s.write("lib/steamapps/appmanifest_274920.acf", FakeSteam::manifest("999", "FaceRig"));
    }) << QStringList{} << "";
    // A folder can match the name pattern too; it is passed over like a manifest that cannot be
    // read.
    QTest::newRow("folder with a manifest's name")
        << Setup([](const FakeSteam& s) { TestSupport::makeFolder(s.path("lib/steamapps/appmanifest_5.acf")); })
        << QStringList{} << "";
    // Both manifests name FaceRig. Without a listed id the first in name order wins, and 111 sorts
    // before 274920.
    QTest::newRow("stale manifest: in name order") << Setup([](const FakeSteam& s) {
        s.write("lib/steamapps/appmanifest_111.acf", FakeSteam::manifest("111", "FaceRig"));
        s.write("lib/steamapps/appmanifest_274920.acf", FakeSteam::manifest("274920", "FaceRig"));
    }) << QStringList{} << "111";
    // The same two files as above, but the id listed for the library decides before the name order
    // does.
    QTest::newRow("stale manifest: the listed id first") << Setup([](const FakeSteam& s) {
        s.write("lib/steamapps/appmanifest_111.acf", FakeSteam::manifest("111", "FaceRig"));
        s.write("lib/steamapps/appmanifest_274920.acf", FakeSteam::manifest("274920", "FaceRig"));
    }) << QStringList{"274920"} << "274920";
    // A listed id is a hint and not a result: without a matching manifest it is dropped, as is an
    // entry that is no number.
    QTest::newRow("listed id without its manifest") << Setup([](const FakeSteam& s) {
        s.write("lib/steamapps/appmanifest_440.acf", FakeSteam::manifest("440", "Other Game"));
    }) << QStringList{"274920", "../x"} << "";
}

void SteamLibrariesTest::appManifest()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, listedIds);
    QFETCH(QString, appId);
    setup(*m_steam);
    // Takes the library's own folder, not the steamapps folder inside it that the setups write to.
    QCOMPARE(Vantor::steamAppId(m_steam->path("lib"), "FaceRig", listedIds), appId);
}

// Steam is used only if the folder lies in steamapps/common of a library that an installation
// knows, and a manifest there gives the app id. If one of these is missing, the executable is run.
void SteamLibrariesTest::startPlan_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("facerig"); // relative
    QTest::addColumn<QString>("url");     // empty: the executable is run

    QTest::newRow("in the second library, with its manifest") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.write(nativeList, newLayout({nativeSteam, "lib2:274920"}));
        s.installFacerig("lib2");
    }) << "lib2/steamapps/common/FaceRig"
                                                              << "steam://rungameid/274920";
    // No list is written here: the installation is its own library. The slash at the end must not
    // keep the folder from matching.
    QTest::newRow("the folder given with a trailing slash")
        << Setup([](const FakeSteam& s) { s.installFacerig(nativeSteam); })
        << nativeSteam + "/steamapps/common/FaceRig/"
        << "steam://rungameid/274920";
    // FaceRig is installed under the real path and asked for through the link, so the two
    // spellings have to be recognised as one folder.
    QTest::newRow("reached through a link") << Setup([](const FakeSteam& s) {
        s.installFacerig(nativeSteam);
        s.link("home/.steam/steam", nativeSteam);
    }) << "home/.steam/steam/steamapps/common/FaceRig"
                                            << "steam://rungameid/274920";
    // The empty second argument leaves the manifest out. The library is known to Steam, but there
    // is no id to build the URL from.
    QTest::newRow("library without a manifest") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.write(nativeList, oldLayout({"lib2"}));
        s.installFacerig("lib2", "");
    }) << "lib2/steamapps/common/FaceRig"
                                                << "";
    // The manifest is there, but no installation lists this library, so its id is not used.
    QTest::newRow("library no installation lists") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.installFacerig("elsewhere");
    }) << "elsewhere/steamapps/common/FaceRig"
                                                   << "";
    // The list lacks its closing brace and is dropped as a whole, which leaves lib2 unknown
    // although FaceRig and its manifest are in it.
    QTest::newRow("library of a broken list") << Setup([](const FakeSteam& s) {
        s.makeLibrary(nativeSteam);
        s.write(nativeList, "\"libraryfolders\" { \"1\" \"$ROOT/lib2\"");
        s.installFacerig("lib2");
    }) << "lib2/steamapps/common/FaceRig"
                                              << "";
    QTest::newRow("no Steam installation")
        << Setup([](const FakeSteam& s) { s.installFacerig("lib2"); }) << "lib2/steamapps/common/FaceRig"
        << "";
    // A valid FaceRig with its manifest exists in the same installation. The folder asked for
    // shares only its name, so the id must not be applied to it.
    QTest::newRow("a folder outside steamapps/common") << Setup([](const FakeSteam& s) {
        s.installFacerig(nativeSteam);
        TestSupport::makeFolder(s.path(nativeSteam + "/FaceRig"));
    }) << nativeSteam + "/FaceRig"
                                                       << "";
}

void SteamLibrariesTest::startPlan()
{
    QFETCH(Setup, setup);
    QFETCH(QString, facerig);
    QFETCH(QString, url);
    setup(*m_steam);

    const QString folder = m_steam->path(facerig);
    const Vantor::FacerigStart expected =
        url.isEmpty() ? Vantor::FacerigStart{Vantor::FacerigStart::Way::Executable, folder + "/Bin/FaceRig"}
                      : Vantor::FacerigStart{Vantor::FacerigStart::Way::ThroughSteam, url};
    const Vantor::FacerigStart plan = Vantor::planFacerigStart(folder, m_steam->lookup());
    // Compared first because a failure here prints both strings, while the check after it, which
    // also covers the way, reports only that it is false.
    QCOMPARE(plan.target, expected.target);
    QVERIFY(plan == expected);
}

void SteamLibrariesTest::startUsesTheLauncherOfThePlan_data()
{
    QTest::addColumn<bool>("throughSteam");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("Steam starts it") << true << true;
    QTest::newRow("Steam fails") << true << false;
    QTest::newRow("the executable starts") << false << true;
    QTest::newRow("the executable fails") << false << false;
}

// The result of startFacerig is the launcher's own answer, in both ways of starting.
void SteamLibrariesTest::startUsesTheLauncherOfThePlan()
{
    QFETCH(bool, throughSteam);
    QFETCH(bool, succeeds);
    TestSupport::RecordingLauncher launcher{succeeds, {}};
    const Vantor::FacerigStart start =
        throughSteam ? Vantor::FacerigStart{Vantor::FacerigStart::Way::ThroughSteam, "steam://rungameid/274920"}
                     : Vantor::FacerigStart{Vantor::FacerigStart::Way::Executable, "/games/FaceRig/Bin/FaceRig"};

    QCOMPARE(Vantor::startFacerig(start, launcher.launcher()), succeeds);
    // The whole list of calls is compared, so this also shows that a failed start is not followed
    // by a second attempt the other way.
    QCOMPARE(launcher.calls,
             QStringList{throughSteam ? "open steam://rungameid/274920" : "run /games/FaceRig/Bin/FaceRig"});
}

QTEST_MAIN(SteamLibrariesTest)
#include "tst_steam_libraries.moc"
