// Start-up, initialisation, logging levels and allocation of the framework. This
// program's main has started and initialised it with every level logged.

#include "framework_test_support.h"
#include "mirell_framework/framework/mirell_framework.h"
#include "mirell_framework/id/mirell_id_manager.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Pelora::Mirell::Framework;

// Has to run before any test that calls clearLog(), which would wipe the lines from main(). It
// therefore stands first in the suite, and a shuffled run can break it.
TEST(FrameworkStartUp, FirstStartUpWasLogged)
{
    // main() ran before any test; its lines are still in the log.
    const std::vector<std::string> expected = {"[MRL][I]Pelora Mirell Core version: 04.00.0000 (67108864)\n",
                                               "[MRL][I]MirellFramework::StartUp() is complete.\n",
                                               "[MRL][I]MirellFramework::Initialize() is complete.\n"};
    EXPECT_EQ(FrameworkTest::loggedLines(), expected);
    EXPECT_TRUE(MirellFramework::IsStarted());
    EXPECT_TRUE(MirellFramework::IsInitialized());
    EXPECT_NE(MirellFramework::GetIdManager(), nullptr);
}

TEST(FrameworkStartUp, RepeatedStartUpAndInitializeChangeNothing)
{
    // Every allocation of this class gives null, so the non-null block below proves that the
    // second StartUp() did not switch to it.
    class OtherAllocator : public IMirellAllocator
    {
    public:
        void* Allocate(std::size_t) override { return nullptr; }
        void Deallocate(void*) override { }
        void* AllocateAligned(std::size_t, std::size_t) override { return nullptr; }
        void DeallocateAligned(void*) override { }
    } other;
    FrameworkTest::clearLog();
    // A repeated start still returns true. Its null options are ignored as well: the two lines
    // expected below are logged through the options main() gave.
    EXPECT_TRUE(MirellFramework::StartUp(&other, nullptr));
    MirellFramework::Initialize();
    EXPECT_EQ(FrameworkTest::loggedLines(),
              (std::vector<std::string>{"[MRL][I]MirellFramework::StartUp() is already done.\n",
                                        "[MRL][W]MirellFramework::Initialize() skipped, already initialized.\n"}));
    void* memory = MirellFramework::Allocate(16); // still the first allocator
    EXPECT_NE(memory, nullptr);
    MirellFramework::Deallocate(memory);
}

TEST(FrameworkStartUp, LogFormatsIntoTwoHundredFiftySixBytes)
{
    FrameworkTest::clearLog();
    MirellFramework::Log(MirellLogLevel_Debug, "[MRL][D]%s-%d", "value", 42);
    // The 400 characters are cut to 255, which with the terminating NUL fill 256 bytes.
    MirellFramework::Log(MirellLogLevel_Error, "%s", std::string(400, 'x').c_str());
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(FrameworkTest::loggedLines().size(), 2u);
    EXPECT_EQ(FrameworkTest::loggedLines()[0], "[MRL][D]value-42");
    EXPECT_EQ(FrameworkTest::loggedLines()[1], std::string(255, 'x'));
}

TEST(FrameworkStartUp, AllocationGoesThroughTheAllocator)
{
    // Counts are compared with this starting value, since the framework may already hold blocks of
    // its own.
    const long before = FrameworkTest::liveAllocations();
    void* plain = MirellFramework::Allocate(24);
    // Size first, then alignment: 100 bytes at an address divisible by 64. The size need not be a
    // multiple of the alignment.
    void* aligned = MirellFramework::AllocateAligned(100, 64);
    EXPECT_EQ(FrameworkTest::liveAllocations(), before + 2);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % 64, 0u);
    // Each block goes back through the counterpart of the call that made it.
    MirellFramework::Deallocate(plain);
    MirellFramework::DeallocateAligned(aligned);
    MirellFramework::Deallocate(nullptr); // nothing happens
    // Also shows that releasing null is not counted, which would leave the total at one below the
    // start.
    EXPECT_EQ(FrameworkTest::liveAllocations(), before);
}
