/*
 * Formats messages for the caller's log sink, which logMessage() tests first and calls last;
 * logArgumentError() adds a fixed form on top.
 */
#include "log.h"

#include <cstdarg>
#include <cstdio>

namespace Pelora::Mirell::Core {
namespace {

mrlLogSink g_sink = nullptr;

} // namespace

extern "C" mrlLogSink mrlGetLogSink(void)
{
    return g_sink;
}

extern "C" void mrlSetLogSink(mrlLogSink sink)
{
    g_sink = sink;
}

void logMessage(const char* format, ...)
{
    if (!g_sink)
        return;
    char buffer[256];
    va_list arguments;
    va_start(arguments, format);
    // Longer messages are cut to 255 characters plus the terminator.
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    g_sink(buffer);
}

void logArgumentError(const char* function, const char* reason)
{
    logMessage("[MRL] [E]%s: %s\n", function, reason);
}

} // namespace Pelora::Mirell::Core
