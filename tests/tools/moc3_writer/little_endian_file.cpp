/*
 * Turns the bytes of a little-endian file back into typed values, assembling each from single
 * bytes so that the host's byte order plays no part. A section number leads through the offset
 * table to the section's start, while the layout table gives its element kind and the count entry
 * that sizes it. Element positions and section sizes follow from these, and the typed readers
 * build on them. Reads past the end of the file throw std::out_of_range.
 */
#include "little_endian_file.h"

#include <cstring>
#include <stdexcept>

namespace Moc3WriterTest {

std::uint32_t LittleEndianFile::word(std::size_t position) const
{
    // Each byte is widened before the shift, since a byte of 0x80 or more shifted by 24 would not
    // fit a signed int. Bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
    return std::uint32_t(m_bytes.at(position)) | std::uint32_t(m_bytes.at(position + 1)) << 8
           | std::uint32_t(m_bytes.at(position + 2)) << 16 | std::uint32_t(m_bytes.at(position + 3)) << 24;
}

std::int32_t LittleEndianFile::offset(Layout::Section section) const
{
    return std::int32_t(word(Layout::offsetTableOffset + 4 * std::size_t(section)));
}

std::int32_t LittleEndianFile::count(Layout::CountEntry entry) const
{
    return std::int32_t(word(std::size_t(offset(Layout::Counts)) + 4 * std::size_t(entry)));
}

std::size_t LittleEndianFile::elementCount(Layout::Section section) const
{
    const Layout::CountEntry entry = Layout::sections[section].count;
    // A section without a count entry is a single record.
    return entry == Layout::NoCount ? 1 : std::size_t(count(entry));
}

std::size_t LittleEndianFile::byteSize(Layout::Section section) const
{
    return elementCount(section) * Layout::elementSize(Layout::sections[section].kind);
}

std::size_t LittleEndianFile::elementPosition(Layout::Section section, std::size_t index) const
{
    // Checks the index against the count only; in an empty section every index throws.
    if (index >= elementCount(section))
        throw std::out_of_range("element beyond its section");
    return std::size_t(offset(section)) + index * Layout::elementSize(Layout::sections[section].kind);
}

// Suits sections of 4-byte elements, as word takes four bytes whatever the element size.
std::vector<std::int32_t> LittleEndianFile::ints(Layout::Section section) const
{
    std::vector<std::int32_t> values;
    for (std::size_t i = 0; i < elementCount(section); ++i)
        values.push_back(std::int32_t(word(elementPosition(section, i))));
    return values;
}

std::vector<float> LittleEndianFile::floats(Layout::Section section) const
{
    std::vector<float> values;
    for (std::int32_t bits : ints(section)) {
        float value;
        // Keeps the bits instead of converting the number: 0x3F800000 becomes 1.0f.
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    return values;
}

std::vector<std::uint16_t> LittleEndianFile::u16s(Layout::Section section) const
{
    std::vector<std::uint16_t> values;
    for (std::size_t i = 0; i < elementCount(section); ++i) {
        const std::size_t at = elementPosition(section, i);
        values.push_back(std::uint16_t(m_bytes.at(at) | m_bytes.at(at + 1) << 8));
    }
    return values;
}

std::vector<std::uint8_t> LittleEndianFile::u8s(Layout::Section section) const
{
    return sectionBytes(section);
}

std::string LittleEndianFile::slot(Layout::Section section, std::size_t index) const
{
    const std::size_t at = elementPosition(section, index);
    // The index check above does not look at the file size, so the slot's end is checked before
    // iterators are formed.
    if (at + Layout::idSize > m_bytes.size())
        throw std::out_of_range("id slot beyond the file");
    return std::string(m_bytes.begin() + std::ptrdiff_t(at), m_bytes.begin() + std::ptrdiff_t(at + Layout::idSize));
}

std::vector<std::uint8_t> LittleEndianFile::sectionBytes(Layout::Section section) const
{
    const auto begin = std::size_t(offset(section));
    // A section may end exactly at the end of the file.
    if (begin + byteSize(section) > m_bytes.size())
        throw std::out_of_range("section beyond the file");
    return {m_bytes.begin() + std::ptrdiff_t(begin), m_bytes.begin() + std::ptrdiff_t(begin + byteSize(section))};
}

} // namespace Moc3WriterTest
