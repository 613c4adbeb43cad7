#pragma once

#include "steam_libraries.h"

#include <QStringList>

namespace Vantor {

// Folders where a Steam install of FaceRig usually lives, in the order they are tried:
// steamapps/common/FaceRig below each standard Windows Steam folder.
QStringList standardFacerigFolders();

// Every folder FaceRig's search tries, in order: the standard folders, then
// steamapps/common/FaceRig in every library of the lookup's Steam installations.
QStringList facerigFolderCandidates(const SteamLookup& lookup);

} // namespace Vantor
