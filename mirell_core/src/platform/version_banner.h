#pragma once

namespace Pelora::Mirell::Core {

// Writes the core's version line where a developer watching the process sees it,
// independently of the log sink.
void writeVersionBanner();

} // namespace Pelora::Mirell::Core
