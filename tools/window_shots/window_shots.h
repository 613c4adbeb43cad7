#pragma once

#include <QString>

namespace WindowShots {

// Shows the main window in a sandbox (its own settings and a fake FaceRig folder),
// opens `model`, and writes into `outputFolder`: model-page.png, motion-page.png,
// parameter-page.png and details-page.png; after a registration into the fake FaceRig
// messages.png (the list of messages open) and file-menu.png; replace-question.png and
// folder-name-question.png (the two questions a registration may ask); and
// registration-failed.png (the strip after a registration whose copy failed).
// Returns what went wrong, or an empty text.
QString takePageShots(const QString& model, const QString& outputFolder);

} // namespace WindowShots
