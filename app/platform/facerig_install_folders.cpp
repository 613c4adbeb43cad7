/*
 * Appends FaceRig's fixed place inside a Steam library to each known library folder, without
 * checking that the result exists.
 */
#include "facerig_install_folders.h"

namespace Vantor {

namespace {

const QString facerigBelowLibrary = QStringLiteral("/steamapps/common/FaceRig");

} // namespace

QStringList standardFacerigFolders()
{
    QStringList folders;
    for (const QString& steam : standardSteamFolders())
        folders.append(steam + facerigBelowLibrary);
    return folders;
}

QStringList facerigFolderCandidates(const SteamLookup& lookup)
{
    QStringList candidates = standardFacerigFolders();
    // The standard folders stay in front, and duplicates between the two groups are not removed.
    for (const SteamLibrary& library : allSteamLibraries(lookup))
        candidates.append(library.folder + facerigBelowLibrary);
    return candidates;
}

} // namespace Vantor
