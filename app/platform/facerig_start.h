#pragma once

#include "steam_libraries.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace Vantor {

// How FaceRig is started.
struct FacerigStart
{
    enum class Way {
        ThroughSteam, // open steam://rungameid/<id>: Steam picks how the game runs on this system
        Executable,   // run <FaceRig folder>/Bin/FaceRig as a detached process
    };
    Way way = Way::Executable;
    QString target; // the URL or the executable's path

    bool operator==(const FacerigStart& other) const { return way == other.way && target == other.target; }
};

// Through Steam when `facerigFolder` lies in a library of one of the lookup's Steam
// installations (as steamapps/common/<name>) and that library's app manifest gives the
// id of the game installed there; otherwise the executable.
FacerigStart planFacerigStart(const QString& facerigFolder, const SteamLookup& lookup);

// What starts FaceRig; each returns false when the start failed.
struct FacerigLauncher
{
    std::function<bool(const QUrl& url)> openUrl;
    std::function<bool(const QString& program)> startDetached;

    // The desktop's URL handler and a detached process without arguments.
    static FacerigLauncher system();
};

// Starts FaceRig the planned way; false when the launcher says it failed.
bool startFacerig(const FacerigStart& start, const FacerigLauncher& launcher);

} // namespace Vantor
