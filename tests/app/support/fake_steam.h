#pragma once

// Fake Steam installations and libraries below one folder, for the tests of FaceRig's
// search and start. Paths are relative to that folder; "$ROOT" in a file's text
// stands for the folder itself, so that a libraryfolders.vdf can name absolute paths.

#include "platform/facerig_start.h"
#include "platform/steam_libraries.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

namespace TestSupport {

class FakeSteam
{
public:
    // The Steam installation of a Linux home, relative to the root.
    static QString nativeInstallation();
    static QString nativeLibraryList(); // its steamapps/libraryfolders.vdf

    explicit FakeSteam(const QString& root);

    QString path(const QString& relative) const;
    // The lookup with `home` as the home folder and `steamPath` (relative, or empty) as
    // the folder the registry names.
    Vantor::SteamLookup lookup(const QString& steamPath = {}) const;

    // A folder with an empty steamapps/ below it.
    void makeLibrary(const QString& library) const;
    // Writes `text` (with $ROOT replaced) to `relative`, making its folders.
    void write(const QString& relative, const QByteArray& text) const;
    // FaceRig in `library`: steamapps/common/FaceRig/Bin and, unless `appId` is empty,
    // the app manifest that names it.
    QString installFacerig(const QString& library, const QString& appId = QStringLiteral("274920")) const;
    // A symbolic link `link` to `target`.
    void link(const QString& link, const QString& target) const;

    static QByteArray manifest(const QString& appId, const QString& installFolder);
    // A libraryfolders.vdf in the old layout (numbered paths) and in the new one
    // (numbered blocks with a path and the ids kept there: "folder" or "folder:id,id").
    // The folders are relative to the root.
    static QByteArray oldLayout(const QStringList& libraries);
    static QByteArray newLayout(const QStringList& libraries);

private:
    QString m_root;
};

// What a table row builds before the test runs.
using FakeSteamSetup = std::function<void(const FakeSteam&)>;

// A launcher that starts nothing: it notes each call ("open URL", "run PROGRAM") and
// answers `succeeds`.
struct RecordingLauncher
{
    bool succeeds = true;
    QStringList calls;

    Vantor::FacerigLauncher launcher();
};

} // namespace TestSupport

Q_DECLARE_METATYPE(TestSupport::FakeSteamSetup)
