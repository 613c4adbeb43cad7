/*
 * Reads a moc in place through a table of section addresses at a fixed offset in its bytes, so
 * nothing is copied and the pointers it returns last only as long as the moc.
 */
#pragma once

// Typed access to the sections of a moc whose address table has been filled.

#include "mirell_core/mirell_core.h"
#include "mirell_core/moc3_layout.h"

#include <cstddef>
#include <cstdint>

namespace Pelora::Mirell::Core {

class MocSections
{
public:
    explicit MocSections(const void* moc)
        : m_bytes(static_cast<const std::uint8_t*>(moc))
    {
    }

    // The element type is the caller's choice and is not checked against the section.
    template <typename T>
    const T* get(Moc3::Section section) const
    {
        const void* const* table = reinterpret_cast<const void* const*>(m_bytes + Moc3::addressTableOffset);
        return static_cast<const T*>(table[section]);
    }

    template <typename T>
    T* mutableGet(Moc3::Section section) const
    {
        return const_cast<T*>(get<T>(section));
    }

    int count(Moc3::CountEntry entry) const { return get<std::int32_t>(Moc3::Counts)[entry]; }
    const float* canvas() const { return get<float>(Moc3::Canvas); }
    // The flags are one byte directly behind the canvas floats, hence the offset in bytes.
    std::uint8_t canvasFlags() const { return get<std::uint8_t>(Moc3::Canvas)[Moc3::CanvasFloatCount * sizeof(float)]; }
    int version() const { return m_bytes[Moc3::versionOffset]; }
    const std::uint8_t* bytes() const { return m_bytes; }

private:
    const std::uint8_t* m_bytes;
};

} // namespace Pelora::Mirell::Core
