// The allocator the program gives the SDK framework: aligned blocks, its options and
// its random engine.

#include "tarvik/framework/default_allocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

TEST(DefaultAllocator, AlignedBlocksKeepTheirRawAddress)
{
    Pelora::Mirell::Framework::Ex::Stage2::DefaultAllocator allocator;
    for (const std::size_t alignment : {16u, 64u, 4096u}) {
        void* memory = allocator.AllocateAligned(100, alignment);
        ASSERT_NE(memory, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % alignment, 0u);
        void* raw = nullptr;
        // The eight bytes before an aligned block hold the address that was really allocated.
        std::memcpy(&raw, static_cast<char*>(memory) - 8, sizeof raw);
        EXPECT_GE(static_cast<char*>(memory) - static_cast<char*>(raw), 8);
        // Room for that address takes 8 bytes and rounding up at most alignment - 1 more: 8 + 15 =
        // 23 for 16.
        EXPECT_LE(static_cast<char*>(memory) - static_cast<char*>(raw), std::ptrdiff_t(alignment + 7));
        allocator.DeallocateAligned(memory);
    }
    EXPECT_EQ(allocator.GetOption().LoggingLevel, 0);
    // 5489 is the default seed of mt19937, so equal first numbers show that nothing was drawn
    // before.
    std::mt19937 fresh(5489u);
    EXPECT_EQ(allocator.GetRandomEngine()(), fresh());
}
