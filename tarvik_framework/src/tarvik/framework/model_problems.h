#pragma once

// The logging category of what a loaded model lacks or leaves out (an unreadable
// physics file, a texture that is not used): warnings a user of the program should
// hear of, so the program can show them. The category is "tarvik.model".

#include <QLoggingCategory>

namespace Pelora::Tarvik::Framework {

Q_DECLARE_LOGGING_CATEGORY(modelProblems)

} // namespace Pelora::Tarvik::Framework
