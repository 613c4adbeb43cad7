/*
 * Builds a fixed list of eight candidate folders, six on the Windows drives C and D and two under
 * the user's home, without looking at the disk to see whether they exist.
 */
#include "facerig_install_folders.h"

#include <QDir>

namespace Vantor {

QStringList standardFacerigFolders()
{
    // The two home entries begin with a slash because homePath() gives a path such as /home/user,
    // with none at the end.
    const QString home = QDir::homePath();
    return {
        QStringLiteral("C:/Program Files (x86)/Steam/steamapps/common/FaceRig"),
        QStringLiteral("C:/Program Files/Steam/steamapps/common/FaceRig"),
        QStringLiteral("C:/Steam/steamapps/common/FaceRig"),
        QStringLiteral("D:/Program Files (x86)/Steam/steamapps/common/FaceRig"),
        QStringLiteral("D:/Program Files/Steam/steamapps/common/FaceRig"),
        QStringLiteral("D:/Steam/steamapps/common/FaceRig"),
        home + QStringLiteral("/.steam/steam/steamapps/common/FaceRig"),
        home + QStringLiteral("/.local/share/Steam/steamapps/common/FaceRig"),
    };
}

} // namespace Vantor
