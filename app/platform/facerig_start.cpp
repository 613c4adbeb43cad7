/*
 * Separates deciding how to start FaceRig from doing it: the plan is a plain value that can be
 * compared, and the launch goes through replaceable functions.
 */
#include "facerig_start.h"

#include "steam_app_manifest.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace Vantor {

FacerigStart planFacerigStart(const QString& facerigFolder, const SteamLookup& lookup)
{
    if (const std::optional<SteamLibrary> library = steamLibraryKeeping(facerigFolder, lookup)) {
        // cleanPath drops a trailing slash first; fileName() of "/games/FaceRig/" would be empty
        // instead of "FaceRig".
        const QString id =
            steamAppId(library->folder, QFileInfo(QDir::cleanPath(facerigFolder)).fileName(), library->appIds);
        // Without an id there is no URL to open, so the executable is used.
        if (!id.isEmpty())
            return {FacerigStart::Way::ThroughSteam, QStringLiteral("steam://rungameid/") + id};
    }
    return {FacerigStart::Way::Executable, facerigFolder + QStringLiteral("/Bin/FaceRig")};
}

FacerigLauncher FacerigLauncher::system()
{
    return {[](const QUrl& url) { return QDesktopServices::openUrl(url); },
            [](const QString& program) { return QProcess::startDetached(program, {}); }};
}

bool startFacerig(const FacerigStart& start, const FacerigLauncher& launcher)
{
    if (start.way == FacerigStart::Way::ThroughSteam)
        return launcher.openUrl(QUrl(start.target));
    return launcher.startDetached(start.target);
}

} // namespace Vantor
