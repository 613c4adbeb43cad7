#pragma once

// The C library's allocator behind the framework's interface, for programs and
// tests that start the framework without the application's own allocator.

#include "mirell_framework/framework/mirell_allocator.h"

#include <cstdlib>

namespace Pelora::Mirell::Framework {

class MirellSystemAllocator : public IMirellAllocator
{
public:
    void* Allocate(std::size_t size) override { return std::malloc(size); }
    void Deallocate(void* memory) override { std::free(memory); }
    void* AllocateAligned(std::size_t size, std::size_t alignment) override
    {
        // aligned_alloc wants a size that is a multiple of the alignment.
        return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    }
    void DeallocateAligned(void* alignedMemory) override { std::free(alignedMemory); }
};

} // namespace Pelora::Mirell::Framework
