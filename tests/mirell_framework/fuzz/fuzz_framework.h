#pragma once

// Starts the framework once for a fuzz target, silently, with the system allocator.

namespace FrameworkFuzz {

void startFrameworkOnce();

} // namespace FrameworkFuzz
