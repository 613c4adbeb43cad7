#pragma once

#include <QString>

namespace Vantor {

// Why a registration may not go into `exportFolder`, or an empty string when it may.
// `facerigModelFolder` is FaceRig's model folder, empty or "." while FaceRig is not
// known. The export folder must not be that folder itself (the copy would mix the
// model with every other one), and an export folder named inside it must, once links
// are resolved, be a folder directly inside it.
QString exportFolderProblem(const QString& exportFolder, const QString& facerigModelFolder);

// Whether a registration into `exportFolder` would replace what is there: the folder
// exists, holds anything at all (a registration without command files is still one,
// and any file may be overwritten by one of the same name), and is not the model
// folder itself (registering a model into its own folder rewrites what the window
// shows of it). An empty folder, as a save dialog makes, is no registration.
bool holdsEarlierRegistration(const QString& exportFolder, const QString& modelFolder);

} // namespace Vantor
