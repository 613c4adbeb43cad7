// A framework started without an allocator, in a program of its own.

#include "mirell_framework/framework/mirell_framework.h"
#include "mirell_framework/framework/mirell_system_allocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Pelora::Mirell::Framework;

namespace {

// Lines in the order they were logged. The test compares the whole content, so one extra or
// missing line fails it.
std::vector<std::string> g_lines;

void record(const char* line)
{
    g_lines.emplace_back(line);
}

} // namespace

TEST(FrameworkNotStarted, NeedsAnAllocator)
{
    static const MirellFramework::Option warningsOnly{record, MirellLogLevel_Warning};
    // The start fails, yet its options take effect: the later warning from Initialize() also
    // reaches record().
    EXPECT_FALSE(MirellFramework::StartUp(nullptr, &warningsOnly));
    EXPECT_FALSE(MirellFramework::IsStarted());
    EXPECT_EQ(MirellFramework::Allocate(8), nullptr);
    // Initialize() returns nothing, so its refusal shows only in IsInitialized() and in the second
    // warning.
    MirellFramework::Initialize();
    EXPECT_FALSE(MirellFramework::IsInitialized());
    EXPECT_EQ(MirellFramework::GetIdManager(), nullptr);
    // Information lines stay below the logging level.
    EXPECT_EQ(g_lines,
              (std::vector<std::string>{"[MRL][W]MirellFramework::StartUp() failed, need allocator instance.\n",
                                        "[MRL][W]MirellFramework is not started.\n"}));

    // Static because the framework is still started when the test body ends.
    static MirellSystemAllocator allocator;
    // The earlier failure doesn't block a later start, and the null options replace the ones that
    // pointed to record().
    EXPECT_TRUE(MirellFramework::StartUp(&allocator, nullptr));
    MirellFramework::Initialize();
    EXPECT_TRUE(MirellFramework::IsInitialized());
    EXPECT_EQ(g_lines.size(), 2u); // without options nothing is logged
}
