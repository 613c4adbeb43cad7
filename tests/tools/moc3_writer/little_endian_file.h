#pragma once

#include <moc3_writer/moc3_writer.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Moc3WriterTest {

namespace Layout = Moc3Writer::Layout;

// Reads a little-endian moc3 file straight through its offset table and the layout's
// section list, to check the writer's output without the writer's own code. Every read
// is bounds-checked (std::out_of_range).
class LittleEndianFile
{
public:
    explicit LittleEndianFile(const Moc3Writer::FileBytes& bytes)
        : m_bytes(bytes)
    {
    }

    std::uint32_t word(std::size_t position) const; // 4 bytes, little-endian
    std::int32_t offset(Layout::Section section) const;
    std::int32_t count(Layout::CountEntry entry) const;
    std::size_t elementCount(Layout::Section section) const; // by the section's count entry
    std::size_t byteSize(Layout::Section section) const;

    std::vector<std::int32_t> ints(Layout::Section section) const;
    std::vector<float> floats(Layout::Section section) const;
    std::vector<std::uint16_t> u16s(Layout::Section section) const;
    std::vector<std::uint8_t> u8s(Layout::Section section) const;
    std::string slot(Layout::Section section, std::size_t index) const; // all 64 bytes of an id slot
    std::vector<std::uint8_t> sectionBytes(Layout::Section section) const;

private:
    std::size_t elementPosition(Layout::Section section, std::size_t index) const;

    const Moc3Writer::FileBytes& m_bytes;
};

} // namespace Moc3WriterTest
