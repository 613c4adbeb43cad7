#pragma once

#include <random>

namespace Pelora::Tarvik::Framework {

// Starts and initialises the SDK framework with a new default allocator unless it
// already runs.
void autoSetup();

// The random engine of the current default allocator (seeded 5489 at start-up).
std::mt19937& frameworkRandomEngine();

} // namespace Pelora::Tarvik::Framework
