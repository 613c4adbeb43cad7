#pragma once

#include <QString>

namespace Vantor {

// Why a registration may not go into `exportFolder`, or an empty string when it may.
// `facerigModelFolder` is FaceRig's model folder, empty or "." while FaceRig is not
// known. The export folder must not be that folder itself (the copy would mix the
// model with every other one), and an export folder named inside it must, once links
// are resolved, be a folder directly inside it.
QString exportFolderProblem(const QString& exportFolder, const QString& facerigModelFolder);

} // namespace Vantor
