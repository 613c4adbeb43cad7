#pragma once

#include <cstddef>

namespace Pelora::Mirell::Framework {

// Where every allocation of the framework layer and the animation classes goes.
class IMirellAllocator
{
public:
    virtual ~IMirellAllocator() = default;

    // At least `size` bytes, or null.
    virtual void* Allocate(std::size_t size) = 0;
    virtual void Deallocate(void* memory) = 0;
    // At least `size` bytes at an address that is a multiple of `alignment`.
    virtual void* AllocateAligned(std::size_t size, std::size_t alignment) = 0;
    virtual void DeallocateAligned(void* alignedMemory) = 0;
};

} // namespace Pelora::Mirell::Framework
