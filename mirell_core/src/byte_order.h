#pragma once

#include <cstdint>
#include <cstring>

namespace Pelora::Mirell::Core {

constexpr bool hostIsBigEndian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;

// Reverses the bytes of each of `count` elements of `width` bytes in place.
inline void reverseElements(std::uint8_t* bytes, std::uint64_t count, unsigned width)
{
    for (std::uint64_t i = 0; i < count; ++i, bytes += width) {
        for (unsigned a = 0, b = width - 1; a < b; ++a, --b) {
            const std::uint8_t t = bytes[a];
            bytes[a] = bytes[b];
            bytes[b] = t;
        }
    }
}

// A 32-bit value at `bytes`, in the host's order once `swap` undoes the file's.
inline std::int32_t readInt32(const std::uint8_t* bytes, bool swap)
{
    std::uint8_t copy[4];
    std::memcpy(copy, bytes, 4);
    if (swap)
        reverseElements(copy, 1, 4);
    std::int32_t value;
    std::memcpy(&value, copy, 4);
    return value;
}

} // namespace Pelora::Mirell::Core
