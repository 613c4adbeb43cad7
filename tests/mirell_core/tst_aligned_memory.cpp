// The aligned blocks that callers hand the core: aligned, wholly usable, given back
// by their aligned address alone, and refused rather than wrapped around.

#include <gtest/gtest.h>
#include <mirell_core/aligned_memory.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

using namespace Pelora::Mirell::Core;

TEST(AlignedMemory, BlocksAreAlignedAndWhollyUsable)
{
    std::vector<void*> blocks;
    for (const std::size_t alignment : {1u, 16u, 64u, 4096u}) {
        for (const std::size_t size : {0u, 1u, 63u, 100000u}) {
            SCOPED_TRACE(testing::Message() << "alignment " << alignment << ", size " << size);
            void* block = allocateAligned(size, alignment);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u);
            std::memset(block, 0xA5, size); // a block too short is caught by the sanitizers
            blocks.push_back(block);
        }
    }
    // Freed only after all were made, so that no block reuses another's memory.
    for (void* block : blocks)
        freeAligned(block);
    freeAligned(nullptr);
}

TEST(AlignedMemory, SizesBeyondAnyBlockAreRefused)
{
    const std::size_t largest = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(allocateAligned(largest, 64), nullptr);
    EXPECT_EQ(allocateAligned(largest - 64, 64), nullptr);
    EXPECT_EQ(allocateAligned(16, 0), nullptr);
}
