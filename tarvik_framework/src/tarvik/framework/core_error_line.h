#pragma once

// The core answers a malformed moc3 with a null pointer and says why in one log
// line only. The program's log sink keeps the newest error line of each thread here,
// so that a load that fails can carry the core's reason in its exception.

#include <string>

namespace Pelora::Tarvik::Framework {

// Called by the log sink with every line; keeps `line` when it is an error line
// ("[E]" in its prefix), without the prefix and the line end.
void noteLogLine(const char* line);

// The newest error line noted on this thread since the last call, or "" when none;
// clears it.
std::string takeCoreErrorLine();

} // namespace Pelora::Tarvik::Framework
