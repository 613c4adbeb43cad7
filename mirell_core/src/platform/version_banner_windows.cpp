#include "version_banner.h"

#include "../version.h"

#include <cstdio>
#include <windows.h>

namespace Pelora::Mirell::Core {
namespace {

void writeTo(HANDLE output, const char* text, int length)
{
    DWORD written = 0;
    WriteFile(output, text, DWORD(length), &written, nullptr); // nowhere to report a failure
}

// A program started without standard output of its own (a GUI program started from
// a console) borrows its parent's console for the line. The console gets a handle
// of its own, so the process's standard output, and everything printed to it
// later, stays where it was.
void writeToParentConsole(const char* text, int length)
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (console != INVALID_HANDLE_VALUE) {
        writeTo(console, text, length);
        CloseHandle(console);
    }
    FreeConsole();
}

} // namespace

// The line goes to standard output, or to the parent's console when there is no
// standard output, and always to the debugger. WriteFile keeps the core free of
// the stream buffer that the first printf would allocate.
void writeVersionBanner()
{
    char line[64];
    const int length = std::snprintf(line, sizeof line, "Pelora Mirell SDK Core Version %u.%u.%u\n", coreVersionMajor,
                                     coreVersionMinor, coreVersionPatch);
    if (length <= 0 || length >= int(sizeof line))
        return;
    std::fflush(stdout);
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output != nullptr && output != INVALID_HANDLE_VALUE)
        writeTo(output, line, length);
    else
        writeToParentConsole(line, length);
    line[length - 1] = '\0'; // the debugger gets the line and its line feed as two messages
    OutputDebugStringA(line);
    OutputDebugStringA("\n");
}

} // namespace Pelora::Mirell::Core
