#include "counting_allocator.h"

#include <cstdlib>
#include <malloc.h>

namespace AnimationBench {
namespace {

// What the C heap spends on a block: its usable size and the size word before it.
std::size_t footprint(void* memory)
{
    return malloc_usable_size(memory) + sizeof(std::size_t);
}

} // namespace

void CountingAllocator::startMeasuring()
{
    m_peak = m_live;
    m_handedOut = 0;
}

void* CountingAllocator::counted(void* memory)
{
    if (!memory)
        return nullptr;
    const std::size_t bytes = footprint(memory);
    m_live += bytes;
    m_handedOut += bytes;
    if (m_live > m_peak)
        m_peak = m_live;
    return memory;
}

void* CountingAllocator::Allocate(std::size_t size)
{
    return counted(std::malloc(size));
}

void CountingAllocator::Deallocate(void* memory)
{
    if (!memory)
        return;
    m_live -= footprint(memory);
    std::free(memory);
}

void* CountingAllocator::AllocateAligned(std::size_t size, std::size_t alignment)
{
    // aligned_alloc wants a size that is a multiple of the alignment.
    return counted(std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment));
}

void CountingAllocator::DeallocateAligned(void* alignedMemory)
{
    Deallocate(alignedMemory);
}

} // namespace AnimationBench
