#pragma once

// The allocator the program gives the SDK framework, with its start-up options
// (every message goes to standard output) and the random engine that picks idle
// motions, seeded the same way in every run.

#include <mirell_framework/framework/mirell_allocator.h>
#include <mirell_framework/framework/mirell_framework.h>

#include <random>

namespace Pelora::Mirell::Framework::Ex::Stage2 {

class DefaultAllocator : public IMirellAllocator
{
public:
    DefaultAllocator();

    void* Allocate(std::size_t size) override;
    void Deallocate(void* memory) override;
    // size + alignment + 7 bytes; the raw address sits in the 8 bytes before the
    // aligned one.
    void* AllocateAligned(std::size_t size, std::size_t alignment) override;
    void DeallocateAligned(void* alignedMemory) override;

    const MirellFramework::Option& GetOption() const { return m_option; }
    std::mt19937& GetRandomEngine() { return m_random; }

private:
    MirellFramework::Option m_option;
    std::mt19937 m_random;
};

} // namespace Pelora::Mirell::Framework::Ex::Stage2
