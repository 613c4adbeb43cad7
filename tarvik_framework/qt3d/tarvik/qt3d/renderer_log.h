#pragma once

// The logging category of the renderer and the QML scene type: "tarvik.renderer".

#include <QLoggingCategory>

namespace Pelora::Tarvik::Framework::Qt3D {

Q_DECLARE_LOGGING_CATEGORY(rendererLog)

} // namespace Pelora::Tarvik::Framework::Qt3D
