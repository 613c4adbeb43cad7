#pragma once

#include <QString>

namespace WindowShots {

// Shows the main window in a sandbox (its own settings and a fake FaceRig folder),
// opens `model`, and writes model-page.png, motion-page.png, parameter-page.png and
// details-page.png into `outputFolder`, then registers the model into the fake FaceRig
// and writes messages.png with the list of messages open. Returns what went wrong,
// or an empty text.
QString takePageShots(const QString& model, const QString& outputFolder);

} // namespace WindowShots
