#pragma once

#include <QStringList>

namespace Vantor {

// Folders where a Steam install of FaceRig usually lives, in the order they are
// tried: the standard Windows drive paths first (they simply fail elsewhere), then
// the Steam library folders of a Linux home.
QStringList standardFacerigFolders();

} // namespace Vantor
