#pragma once

// The logging category of the program's own diagnostics: "vantor.app". Messages for
// the user go through printLog instead.

#include <QLoggingCategory>

namespace Vantor {

Q_DECLARE_LOGGING_CATEGORY(appLog)

} // namespace Vantor
