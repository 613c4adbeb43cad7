#pragma once

// Values of 1, 2 or 4 bytes as they lie in a file of either byte order. Every number
// travels as a 32-bit word; floats by their bits.

#include "moc3_writer/model.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Moc3Writer {

inline void storeWord(std::uint8_t* at, std::uint32_t word, std::size_t width, ByteOrder order)
{
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t position = order == ByteOrder::LittleEndian ? i : width - 1 - i;
        at[position] = std::uint8_t(word >> (8 * i));
    }
}

inline std::uint32_t loadWord(const std::uint8_t* at, std::size_t width, ByteOrder order)
{
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t position = order == ByteOrder::LittleEndian ? i : width - 1 - i;
        word |= std::uint32_t(at[position]) << (8 * i);
    }
    return word;
}

inline std::uint32_t floatBits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float floatFromBits(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace Moc3Writer
