#pragma once

// Rendering needs a display. Without one the program starts itself again under a
// virtual X display (xvfb-run), large enough for the picture.

#include <QSize>
#include <QString>

namespace Snapshot {

bool needsVirtualDisplay();

// Replaces this process by the same command under xvfb-run; returns only when that
// cannot be done, with the reason.
QString restartUnderVirtualDisplay(int argc, char* argv[], QSize pictureSize);

} // namespace Snapshot
