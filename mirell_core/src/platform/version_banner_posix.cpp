#include "version_banner.h"

#include "../version.h"

#include <cstdio>
#include <unistd.h>

namespace Pelora::Mirell::Core {

// This platform has no debugger output channel and the process already owns its
// console, so the line goes straight to standard output. write() keeps the core
// free of the stream buffer that the first printf would allocate.
void writeVersionBanner()
{
    char line[64];
    const int length = std::snprintf(line, sizeof line, "Pelora Mirell SDK Core Version %u.%u.%u\n", coreVersionMajor,
                                     coreVersionMinor, coreVersionPatch);
    std::fflush(stdout);
    if (length > 0) {
        [[maybe_unused]] const ssize_t written =
            ::write(STDOUT_FILENO, line, std::size_t(length)); // nowhere to report a failure
    }
}

} // namespace Pelora::Mirell::Core
