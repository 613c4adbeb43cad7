#include "app_log.h"

namespace Vantor {

Q_LOGGING_CATEGORY(appLog, "vantor.app")

} // namespace Vantor
