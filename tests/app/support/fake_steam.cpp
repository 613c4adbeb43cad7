/*
 * Builds a Steam folder tree below m_root and the texts that describe it. Library lists carry
 * $ROOT until write() puts the root in its place, so they name real folders only after passing
 * through it. RecordingLauncher is independent of the tree and just logs what it is asked to
 * start.
 */
#include "fake_steam.h"

#include "app_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace TestSupport {

QString FakeSteam::nativeInstallation()
{
    return QStringLiteral("home/.local/share/Steam");
}

QString FakeSteam::nativeLibraryList()
{
    return nativeInstallation() + QStringLiteral("/steamapps/libraryfolders.vdf");
}

FakeSteam::FakeSteam(const QString& root)
    : m_root(root)
{
}

QString FakeSteam::path(const QString& relative) const
{
    return m_root + QLatin1Char('/') + relative;
}

Vantor::SteamLookup FakeSteam::lookup(const QString& steamPath) const
{
    // An empty steamPath stays empty; passing it through path() would give the root folder with a
    // trailing slash instead.
    return {path(QStringLiteral("home")), steamPath.isEmpty() ? QString() : path(steamPath)};
}

void FakeSteam::makeLibrary(const QString& library) const
{
    makeFolder(path(library + QStringLiteral("/steamapps")));
}

void FakeSteam::write(const QString& relative, const QByteArray& text) const
{
    // replace() works in place, so it needs a copy of the caller's text.
    QByteArray bytes = text;
    writeFile(path(relative), bytes.replace("$ROOT", m_root.toUtf8()));
}

QString FakeSteam::installFacerig(const QString& library, const QString& appId) const
{
    const QString facerig = library + QStringLiteral("/steamapps/common/FaceRig");
    makeFolder(path(facerig + QStringLiteral("/Bin")));
    // The manifest names FaceRig as its installdir, matching the folder made under common. For the
    // id 274920 the file is appmanifest_274920.acf.
    if (!appId.isEmpty())
        write(library + QStringLiteral("/steamapps/appmanifest_%1.acf").arg(appId), manifest(appId, "FaceRig"));
    return path(facerig);
}

void FakeSteam::link(const QString& link, const QString& target) const
{
    // Linking does not create missing parent folders. The target itself need not exist.
    makeFolder(QFileInfo(path(link)).path());
    QVERIFY(QFile::link(path(target), path(link)));
}

QByteArray FakeSteam::manifest(const QString& appId, const QString& installFolder)
{
    // Both values go in with one arg() call, so a percent sign inside them is not taken for a
    // placeholder. The folder name fills name and installdir alike.
    return QStringLiteral(
               "\"AppState\"\n{\n\t\"appid\"\t\t\"%1\"\n\t\"Universe\"\t\t\"1\"\n\t\"name\"\t\t\"%2\"\n"
               "\t\"installdir\"\t\t\"%2\"\n\t\"UserConfig\"\n\t{\n\t\t\"language\"\t\t\"english\"\n\t}\n}\n")
        .arg(appId, installFolder)
        .toUtf8();
}

QByteArray FakeSteam::oldLayout(const QStringList& libraries)
{
    QByteArray text = "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n"
                      "\t\"ContentStatsID\"\t\t\"-1\"\n";
    // Numbering starts at 1 here but at 0 in newLayout: libraries a and b become "1" with $ROOT/a
    // and "2" with $ROOT/b.
    for (int i = 0; i < libraries.size(); ++i)
        text += QStringLiteral("\t\"%1\"\t\t\"$ROOT/%2\"\n").arg(i + 1).arg(libraries[i]).toUtf8();
    return text + "}\n";
}

QByteArray FakeSteam::newLayout(const QStringList& libraries)
{
    QByteArray text = "\"libraryfolders\"\n{\n\t\"contentstatsid\"\t\t\"-1\"\n";
    for (int i = 0; i < libraries.size(); ++i) {
        // "games:10,20" gives the folder games and the ids 10 and 20. Without a colon, value(1) is
        // empty and the apps block gets no entries.
        const QStringList parts = libraries[i].split(':');
        text +=
            QStringLiteral("\t\"%1\"\n\t{\n\t\t\"path\"\t\t\"$ROOT/%2\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n")
                .arg(i)
                .arg(parts[0])
                .toUtf8();
        for (const QString& id : parts.value(1).split(',', Qt::SkipEmptyParts))
            text += QStringLiteral("\t\t\t\"%1\"\t\t\"1000\"\n").arg(id).toUtf8();
        text += "\t\t}\n\t}\n";
    }
    return text + "}\n";
}

Vantor::FacerigLauncher RecordingLauncher::launcher()
{
    // Both functions hold this, so the recorder must outlive the launcher and stay where it is.
    // They read succeeds at call time, so a test may change it after the launcher is made.
    return {[this](const QUrl& url) {
                calls.append(QStringLiteral("open ") + url.toString());
                return succeeds;
            },
            [this](const QString& program) {
                calls.append(QStringLiteral("run ") + program);
                return succeeds;
            }};
}

} // namespace TestSupport
