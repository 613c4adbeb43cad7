#include "tarvik/framework/core_error_line.h"

#include <cstring>

namespace Pelora::Tarvik::Framework {
namespace {

thread_local std::string newestErrorLine;

} // namespace

void noteLogLine(const char* line)
{
    if (!line)
        return;
    // Error lines start "[MRL] [E]" (core) or "[MRL][E]" (framework).
    const char* marker = std::strstr(line, "[E]");
    if (!marker || marker - line > 6 || std::strncmp(line, "[MRL]", 5) != 0)
        return;
    std::string text(marker + 3);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    newestErrorLine = std::move(text);
}

std::string takeCoreErrorLine()
{
    std::string line;
    line.swap(newestErrorLine);
    return line;
}

} // namespace Pelora::Tarvik::Framework
