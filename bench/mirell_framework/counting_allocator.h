#pragma once

// The framework's allocator for the memory benchmarks: the C heap, keeping count of
// what it hands out so that a benchmark can report what loading a file costs.

#include <mirell_framework/framework/mirell_allocator.h>

#include <cstddef>

namespace AnimationBench {

class CountingAllocator : public Pelora::Mirell::Framework::IMirellAllocator
{
public:
    void* Allocate(std::size_t size) override;
    void Deallocate(void* memory) override;
    void* AllocateAligned(std::size_t size, std::size_t alignment) override;
    void DeallocateAligned(void* alignedMemory) override;

    // Heap bytes held now, counted as the heap spends them (usable size and chunk
    // header), not as asked for.
    std::size_t liveBytes() const { return m_live; }
    // The most held at once since the last startMeasuring.
    std::size_t peakBytes() const { return m_peak; }
    // Everything handed out since the last startMeasuring, freed or not.
    std::size_t handedOutBytes() const { return m_handedOut; }
    void startMeasuring();

private:
    void* counted(void* memory);

    std::size_t m_live = 0;
    std::size_t m_peak = 0;
    std::size_t m_handedOut = 0;
};

} // namespace AnimationBench
