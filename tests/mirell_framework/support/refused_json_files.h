#pragma once

// The texts that are not JSON objects, which a file reader must refuse with one
// warning, leaving nothing behind.

#include "framework_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace FrameworkTest {

// `createAndDelete` creates the reader's object from the bytes, deletes it and says
// whether creation gave an object; `file` is how the warning names the file.
inline void expectNonObjectsRefused(const std::string& file,
                                    const std::function<bool(const std::string&)>& createAndDelete)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", "", "it is not valid JSON"},
        {"only spaces", "  \n ", "it is not valid JSON"},
        {"truncated", R"({"Groups": [[{"Id": "A"})", "it is not valid JSON"},
        {"bad escape", R"({"Parts": [{"Id": "\u0041"}]})", "it is not valid JSON"},
        {"root array", R"([{"Id": "A"}])", "its top level is not an object"},
        {"root text", R"("Groups")", "its top level is not an object"},
        {"root number", "12", "its top level is not an object"},
        {"root null", "null", "its top level is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(file + ", " + c.name);
        clearLog();
        const long before = liveAllocations();
        EXPECT_FALSE(createAndDelete(c.bytes));
        EXPECT_EQ(liveAllocations(), before);
        const std::vector<std::string> warnings = warningLines();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], "[MRL][W]Failed to read the " + file + ": " + c.reason + ".\n");
    }
}

} // namespace FrameworkTest
