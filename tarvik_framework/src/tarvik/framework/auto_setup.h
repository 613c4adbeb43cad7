#pragma once

#include <random>

namespace Pelora::Tarvik::Framework {

// Starts and initialises the SDK framework with a new default allocator unless it
// already runs (saying so in one line on standard output); the allocator is kept
// for the rest of the process. Call it on the thread that uses the framework (the
// GUI thread).
void autoSetup();

// The random engine of the current default allocator (seeded 5489 at start-up);
// runs autoSetup first.
std::mt19937& frameworkRandomEngine();

} // namespace Pelora::Tarvik::Framework
