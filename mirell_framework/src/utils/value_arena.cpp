#include "mirell_framework/utils/value_arena.h"

#include "mirell_framework/framework/mirell_framework.h"

#include <cstdint>

namespace Pelora::Mirell::Framework::Utils {
namespace {

// Blocks double from the first size up to the largest, so that a small document
// takes little and a large one needs few blocks.
constexpr std::size_t firstBlockBytes = 1024;
constexpr std::size_t largestBlockBytes = 256 * 1024;

char* alignedUp(char* address, std::size_t alignment)
{
    const auto value = reinterpret_cast<std::uintptr_t>(address);
    return reinterpret_cast<char*>((value + alignment - 1) / alignment * alignment);
}

} // namespace

// A block's header; its bytes follow it.
struct ValueArena::Block
{
    Block* older;
    std::size_t bytes;
};

ValueArena::ValueArena(ValueArena&& other) noexcept
    : m_newest(other.m_newest)
    , m_free(other.m_free)
    , m_end(other.m_end)
{
    other.m_newest = nullptr;
    other.m_free = nullptr;
    other.m_end = nullptr;
}

ValueArena::~ValueArena()
{
    while (m_newest) {
        Block* older = m_newest->older;
        MirellFramework::Deallocate(m_newest);
        m_newest = older;
    }
}

void* ValueArena::Allocate(std::size_t size, std::size_t alignment)
{
    char* start = alignedUp(m_free, alignment);
    const bool fits =
        m_newest && reinterpret_cast<std::uintptr_t>(start) + size <= reinterpret_cast<std::uintptr_t>(m_end);
    if (!fits && m_newest && size > largestBlockBytes / 16) {
        // A large request (the elements of a long array) gets a block of its own
        // behind the newest one, so that the newest one's rest is not wasted.
        auto* block = static_cast<Block*>(MirellFramework::Allocate(sizeof(Block) + size + alignment));
        if (!block)
            return nullptr;
        block->older = m_newest->older;
        block->bytes = size + alignment;
        m_newest->older = block;
        return alignedUp(reinterpret_cast<char*>(block + 1), alignment);
    }
    if (!fits) {
        std::size_t bytes = m_newest ? 2 * m_newest->bytes : firstBlockBytes;
        if (bytes > largestBlockBytes)
            bytes = largestBlockBytes;
        if (bytes < size + alignment)
            bytes = size + alignment;
        auto* block = static_cast<Block*>(MirellFramework::Allocate(sizeof(Block) + bytes));
        if (!block)
            return nullptr;
        block->older = m_newest;
        block->bytes = bytes;
        m_newest = block;
        m_free = reinterpret_cast<char*>(block + 1);
        m_end = m_free + bytes;
        start = alignedUp(m_free, alignment);
    }
    m_free = start + size;
    return start;
}

} // namespace Pelora::Mirell::Framework::Utils
