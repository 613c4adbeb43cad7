#include "tarvik/framework/aligned_block.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Pelora::Tarvik::Framework {
namespace {

constexpr std::size_t addressSlot = 8;

} // namespace

void* allocateAligned(std::size_t size, std::size_t alignment)
{
    if (size > std::numeric_limits<std::size_t>::max() - alignment - (addressSlot - 1))
        return nullptr;
    auto* raw = static_cast<std::uint8_t*>(std::malloc(size + alignment + addressSlot - 1));
    if (!raw)
        return nullptr;
    const std::uintptr_t afterSlot = reinterpret_cast<std::uintptr_t>(raw) + addressSlot;
    const std::uintptr_t aligned = (afterSlot + alignment - 1) / alignment * alignment;
    std::memcpy(reinterpret_cast<void*>(aligned - addressSlot), &raw, sizeof raw);
    return reinterpret_cast<void*>(aligned);
}

void freeAligned(void* aligned)
{
    if (!aligned)
        return;
    void* raw = nullptr;
    std::memcpy(&raw, static_cast<std::uint8_t*>(aligned) - addressSlot, sizeof raw);
    std::free(raw);
}

} // namespace Pelora::Tarvik::Framework
