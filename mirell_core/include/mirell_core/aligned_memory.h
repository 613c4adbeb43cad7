#pragma once

// Aligned blocks for those who hand the core its moc buffer and model block (the
// core itself never allocates), the same on every system: straight from malloc,
// size + alignment + 7 bytes, the block's own address kept in the 8 bytes just
// before the aligned one, so that the aligned address alone gives it back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Pelora::Mirell::Core {

namespace AlignedMemoryDetail {
constexpr std::size_t addressSlot = 8;
static_assert(sizeof(void*) <= addressSlot, "the block's address must fit before the aligned one");
} // namespace AlignedMemoryDetail

// `size` bytes at the first multiple of `alignment` at least 8 bytes into the block;
// null when there is no memory for it.
inline void* allocateAligned(std::size_t size, std::size_t alignment)
{
    using AlignedMemoryDetail::addressSlot;
    if (alignment == 0 || size > std::numeric_limits<std::size_t>::max() - alignment - (addressSlot - 1))
        return nullptr;
    auto* raw = static_cast<std::uint8_t*>(std::malloc(size + alignment + addressSlot - 1));
    if (!raw)
        return nullptr;
    const std::uintptr_t afterSlot = reinterpret_cast<std::uintptr_t>(raw) + addressSlot;
    const std::uintptr_t aligned = (afterSlot + alignment - 1) / alignment * alignment;
    std::memcpy(reinterpret_cast<void*>(aligned - addressSlot), &raw, sizeof raw);
    return reinterpret_cast<void*>(aligned);
}

// Frees a block made by allocateAligned; null is ignored.
inline void freeAligned(void* aligned)
{
    if (!aligned)
        return;
    void* raw = nullptr;
    std::memcpy(&raw, static_cast<std::uint8_t*>(aligned) - AlignedMemoryDetail::addressSlot, sizeof raw);
    std::free(raw);
}

} // namespace Pelora::Mirell::Core
