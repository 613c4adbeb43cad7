#pragma once

namespace AnimationBench {

// Starts and initialises the framework once per process with the system allocator.
void startFramework();

} // namespace AnimationBench
