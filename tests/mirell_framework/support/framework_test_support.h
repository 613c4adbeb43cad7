#pragma once

// The framework is started once per test program (framework_test_main.cpp) with a
// counting allocator and every log level; these helpers see what it logged.

#include "mirell_framework/framework/mirell_framework.h"

#include <string>
#include <vector>

namespace FrameworkTest {

// Every line the framework and core have logged since the last clear.
std::vector<std::string>& loggedLines();
void clearLog();
// The warnings among those lines: the ones that start with "[MRL][W]".
std::vector<std::string> warningLines();
int warningCount();

// Blocks handed out by the test allocator and not yet given back.
long liveAllocations();

} // namespace FrameworkTest
