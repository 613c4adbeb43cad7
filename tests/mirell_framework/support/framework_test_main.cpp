/*
 * Runs the tests inside one started framework: main passes StartUp a counting allocator and a log
 * callback, calls Initialize and then lets GoogleTest run. Handing out a block raises a shared
 * counter and giving one back lowers it, so a test can compare the count before and after a scope.
 * Logged lines gather in one list, which tests clear before the step whose warnings they want to
 * see.
 */
#include "framework_test_support.h"

#include <gtest/gtest.h>
#include <mirell_core/aligned_memory.h>

#include <cstdint>
#include <cstdlib>

namespace FrameworkTest {
namespace {

long g_live = 0;

class CountingAllocator : public Pelora::Mirell::Framework::IMirellAllocator
{
public:
    void* Allocate(std::size_t size) override
    {
        ++g_live;
        return std::malloc(size);
    }
    void Deallocate(void* memory) override
    {
        --g_live;
        std::free(memory);
    }
    void* AllocateAligned(std::size_t size, std::size_t alignment) override
    {
        ++g_live;
        return Pelora::Mirell::Core::allocateAligned(size, alignment);
    }
    void DeallocateAligned(void* memory) override
    {
        --g_live;
        Pelora::Mirell::Core::freeAligned(memory);
    }
};

void recordLine(const char* message)
{
    loggedLines().emplace_back(message);
}

} // namespace

std::vector<std::string>& loggedLines()
{
    // Built on first use, so lines can be recorded as early as StartUp.
    static std::vector<std::string> lines;
    return lines;
}

void clearLog()
{
    loggedLines().clear();
}

std::vector<std::string> warningLines()
{
    std::vector<std::string> warnings;
    for (const std::string& line : loggedLines()) {
        // Searching backwards from position 0 can match only at the start of the line.
        if (line.rfind("[MRL][W]", 0) == 0)
            warnings.push_back(line);
    }
    return warnings;
}

int warningCount()
{
    return int(warningLines().size());
}

long liveAllocations()
{
    return g_live;
}

} // namespace FrameworkTest

int main(int argc, char** argv)
{
    using namespace Pelora::Mirell::Framework;
    // Static, so the allocator and the option stay at the addresses given to StartUp.
    static FrameworkTest::CountingAllocator allocator;
    static const MirellFramework::Option option{FrameworkTest::recordLine, MirellLogLevel_Verbose};
    MirellFramework::StartUp(&allocator, &option);
    MirellFramework::Initialize();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
