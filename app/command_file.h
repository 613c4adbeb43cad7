#pragma once

// Shared pieces of FaceRig's two command files, cc_<model>.cfg and
// cc_names_<model>.cfg: their paths, the number format, reading values back
// and the common write-and-report steps.

#include "log_function.h"

#include <QString>

namespace Vantor {

// The commands of cc_<model>.cfg: a hotkey motion, a parameter toggle, the camera.
inline const QString actionCommand = QStringLiteral("set_special_action_anim");
inline const QString toggleCommand = QStringLiteral("set_special_pose_param");
inline const QString cameraCommand = QStringLiteral("set_cam_pos");

QString configFilePath(const QString& folder, const QString& modelName);
QString namesFilePath(const QString& folder, const QString& modelName);

// General notation with six significant digits and "." as decimal point:
// 2, 0.5, 0.333333, 1e-05, 1.5e+06. Floats are widened first, so 0.1f gives "0.1".
QString formatCommandNumber(double value);

// The text between the first and the second apostrophe of `text`; everything after
// the first apostrophe when there is no second one; empty without any apostrophe.
QString apostropheQuoted(const QString& text);

// Writes `content` to `filePath` unless it is empty and reports the outcome
// through `log`: the info line when it was written, an error when it was not.
void writeCommandFile(const QString& filePath, const QString& content, const LogFunction& log);

} // namespace Vantor
