// The core never allocates: every allocation function of this program is counted
// while the core revives, initialises and updates a model.

#include "core_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

extern "C" {
// Entry points of glibc's own heap. The replacements below forward to them, because calling malloc
// from within the replaced malloc would recurse without end. This ties the test to glibc.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

// On only during the measured stretch, so allocations by the test framework and the setup are not
// counted. Both atomics are initialised at compile time, which matters because malloc can be
// called before main.
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};

// Must not allocate, as it runs inside the allocation functions. Relaxed order is enough for a
// plain tally.
void count()
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

extern "C" {

// Defined with C linkage in the program, this takes the place of the library's malloc.
void* malloc(std::size_t size)
{
    count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count_, std::size_t size)
{
    count();
    return __libc_calloc(count_, size);
}

void* realloc(void* pointer, std::size_t size)
{
    count();
    return __libc_realloc(pointer, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    count();
    return __libc_memalign(alignment, size);
}

// Reports failure through its return value, as the POSIX function does.
int posix_memalign(void** result, std::size_t alignment, std::size_t size)
{
    count();
    *result = __libc_memalign(alignment, size);
    return *result ? 0 : ENOMEM;
}

// Releases are not counted. Memory from the aligned functions also ends here, since it comes from
// the same heap.
void free(void* pointer)
{
    __libc_free(pointer);
}

} // extern "C"

// Goes straight to the glibc heap instead of through malloc, so one new counts once. A size of 0
// becomes 1 to get a real block, leaving null to mean failure.
void* operator new(std::size_t size)
{
    count();
    if (void* memory = __libc_malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// Leaves the counting to the single-object form; counting here too would give two for one
// allocation.
void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    count();
    if (void* memory = __libc_memalign(std::size_t(alignment), size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return operator new(size, alignment);
}

// This and the other forms of delete free through glibc, matching where each form of new gets its
// memory. The size and alignment are not needed for that.
void operator delete(void* pointer) noexcept
{
    __libc_free(pointer);
}
void operator delete[](void* pointer) noexcept
{
    __libc_free(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept
{
    __libc_free(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept
{
    __libc_free(pointer);
}
void operator delete(void* pointer, std::align_val_t) noexcept
{
    __libc_free(pointer);
}
void operator delete[](void* pointer, std::align_val_t) noexcept
{
    __libc_free(pointer);
}
void operator delete(void* pointer, std::size_t, std::align_val_t) noexcept
{
    __libc_free(pointer);
}
void operator delete[](void* pointer, std::size_t, std::align_val_t) noexcept
{
    __libc_free(pointer);
}

using namespace CoreTest;

// Proves that the counter works, without which a count of 0 in the next test would mean nothing.
// One malloc and one new give 2.
TEST(NoAllocation, CountingSeesAllocations)
{
    g_allocations = 0;
    g_counting = true;
    std::free(std::malloc(16));
    delete new int(3);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 2);
}

TEST(NoAllocation, ReviveInitialiseAndUpdate)
{
    for (const auto byteOrder : {Moc3Writer::ByteOrder::LittleEndian, Moc3Writer::ByteOrder::BigEndian}) {
        Moc3Writer::Model description = sampleModel();
        description.format.byteOrder = byteOrder;
        Moc3Writer::AlignedBuffer file(Moc3Writer::writeMoc3(description));
        LogCapture capture; // the sink itself stores lines; nothing is expected to be logged
        constexpr unsigned blockSize = 1 << 16;
        // Allocated before counting starts, because providing the memory is the caller's job and
        // not the core's.
        auto* block = static_cast<std::uint8_t*>(std::aligned_alloc(16, blockSize));

        g_allocations = 0;
        g_counting = true;
        const mrlMoc* moc = mrlReviveMocInPlace(file.data(), unsigned(file.size()));
        const unsigned size = mrlGetSizeofModel(moc);
        // A model too big for the 65536-byte block leaves model null, which skips the frames and
        // fails the assertion below.
        mrlModel* model = size <= blockSize ? mrlInitializeModelInPlace(moc, block, size) : nullptr;
        for (int frame = 0; model && frame < 20; ++frame) {
            float* values = mrlGetParameterValues(model);
            for (int p = 0; p < mrlGetParameterCount(model); ++p)
                values[p] = float(frame % 7) * 0.3f - 1.0f;
            mrlGetPartOpacities(model)[0] = float(frame % 3) * 0.5f;
            mrlUpdateModel(model);
        }
        // Switched off before the assertions, which may allocate themselves.
        g_counting = false;

        ASSERT_NE(model, nullptr);
        EXPECT_EQ(g_allocations.load(), 0);
        EXPECT_TRUE(capture.lines().empty());
        std::free(block);
    }
}
