#pragma once

// The core's one piece of process-wide state: the log sink. Messages are
// formatted printf-style into 256 bytes and handed to the sink; with no sink
// installed nothing is formatted.

#include "mirell_core/compiler_attributes.h"
#include "mirell_core/mirell_core.h"

namespace Pelora::Mirell::Core {

void logMessage(const char* format, ...) MRL_PRINTF_FORMAT(1, 2);

// "[MRL] [E]<function>: <reason>\n"
void logArgumentError(const char* function, const char* reason);

} // namespace Pelora::Mirell::Core
