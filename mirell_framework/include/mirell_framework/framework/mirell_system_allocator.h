#pragma once

// The C library's allocator behind the framework's interface, for programs and
// tests that start the framework without the application's own allocator.

#include "mirell_framework/framework/mirell_allocator.h"

#include <mirell_core/aligned_memory.h>

#include <cstdlib>

namespace Pelora::Mirell::Framework {

class MirellSystemAllocator : public IMirellAllocator
{
public:
    void* Allocate(std::size_t size) override { return std::malloc(size); }
    void Deallocate(void* memory) override { std::free(memory); }
    void* AllocateAligned(std::size_t size, std::size_t alignment) override
    {
        return Core::allocateAligned(size, alignment);
    }
    void DeallocateAligned(void* alignedMemory) override { Core::freeAligned(alignedMemory); }
};

} // namespace Pelora::Mirell::Framework
