/*
 * Defines rendererLog() without a severity threshold, so debug messages pass unless logging rules
 * filter them.
 */
#include "tarvik/qt3d/renderer_log.h"

namespace Pelora::Tarvik::Framework::Qt3D {

Q_LOGGING_CATEGORY(rendererLog, "tarvik.renderer")

} // namespace Pelora::Tarvik::Framework::Qt3D
