#include "tarvik/framework/framework_log.h"

namespace Pelora::Tarvik::Framework {

Q_LOGGING_CATEGORY(frameworkLog, "tarvik.framework")

} // namespace Pelora::Tarvik::Framework
