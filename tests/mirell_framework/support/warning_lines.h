#pragma once

// The warning lines the framework has logged since the last clear of the log.

#include "framework_test_support.h"

#include <string>
#include <vector>

namespace FrameworkTest {

inline std::vector<std::string> warningLines()
{
    std::vector<std::string> warnings;
    for (const std::string& line : FrameworkTest::loggedLines()) {
        if (line.rfind("[MRL][W]", 0) == 0)
            warnings.push_back(line);
    }
    return warnings;
}

} // namespace FrameworkTest
