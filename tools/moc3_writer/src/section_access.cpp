/*
 * Reads and overwrites single values in the bytes of a file, finding each through the file's own
 * header, offset table and count record. element and setElement both go through elementPosition,
 * which makes the checks and returns a byte position; loadWord or storeWord then moves the value
 * in the byte order that the file's flag names. Nothing is kept between calls, so a patched count,
 * offset, version or flag changes what later calls find.
 */
#include "moc3_writer/section_access.h"

#include "byte_order.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace Moc3Writer {
namespace {

using namespace Layout;

constexpr std::size_t wordSize = 4;

ByteOrder byteOrderOf(const FileBytes& file)
{
    if (file.size() <= endianFlagOffset)
        throw std::out_of_range("moc3 file: too short for a header");
    // The writer stores 1 for big endian; here any value but 0 counts as that.
    return file[endianFlagOffset] == 0 ? ByteOrder::LittleEndian : ByteOrder::BigEndian;
}

std::size_t offsetEntryPosition(const FileBytes& file, Section section)
{
    const std::size_t position = offsetTableOffset + wordSize * std::size_t(section);
    // An entry ending exactly at the file's end still passes.
    if (section < 0 || section >= SectionCount || position + wordSize > file.size())
        throw std::out_of_range("moc3 file: no offset table entry for section " + std::to_string(section));
    return position;
}

// Without a body here, just the four types specialised below can be used.
template <typename T>
constexpr ElementKind kindOf();
template <>
constexpr ElementKind kindOf<std::int32_t>()
{
    return ElementKind::Int;
}
template <>
constexpr ElementKind kindOf<float>()
{
    return ElementKind::Float;
}
template <>
constexpr ElementKind kindOf<std::uint16_t>()
{
    return ElementKind::U16;
}
template <>
constexpr ElementKind kindOf<std::uint8_t>()
{
    return ElementKind::U8;
}

std::uint32_t toWord(std::int32_t value)
{
    return std::uint32_t(value);
}
// By its bits, since a plain conversion would cut 1.5 down to 1.
std::uint32_t toWord(float value)
{
    return floatBits(value);
}
std::uint32_t toWord(std::uint16_t value)
{
    return value;
}
std::uint32_t toWord(std::uint8_t value)
{
    return value;
}

template <typename T>
T fromWord(std::uint32_t word)
{
    // loadWord fills no more than sizeof(T) bytes of the word, so the cast to a narrower type
    // loses nothing.
    if constexpr (std::is_same_v<T, float>)
        return floatFromBits(word);
    else
        return T(word);
}

// The count record holds ints and the canvas record starts with floats; every other
// section holds one kind of element.
bool holds(ElementKind sectionKind, ElementKind valueKind)
{
    return sectionKind == valueKind || (sectionKind == ElementKind::CountRecord && valueKind == ElementKind::Int)
           || (sectionKind == ElementKind::CanvasRecord && valueKind == ElementKind::Float);
}

std::size_t elementCount(const FileBytes& file, Section section)
{
    const SectionInfo& info = sections[section];
    // Has to come before the count is read below: that read calls element on the count record,
    // which leads back here and ends at this branch.
    if (info.kind == ElementKind::CountRecord)
        return countRecordEntries;
    if (info.kind == ElementKind::CanvasRecord)
        return CanvasFloatCount;
    const auto count = element<std::int32_t>(file, Counts, std::size_t(info.count));
    // A negative count, as a patched file may have, leaves the section empty instead of turning
    // into a huge size.
    return count < 0 ? 0 : std::size_t(count);
}

// Byte position of element `index` of the section, checked against the section's count
// and the file's end.
template <typename T>
std::size_t elementPosition(const FileBytes& file, Section section, std::size_t index)
{
    // Id and runtime sections match none of the four types and always end here.
    if (!holds(sections[section].kind, kindOf<T>()))
        throw std::invalid_argument("moc3 file: section " + std::to_string(section)
                                    + " does not hold elements of the requested type");
    const int version = file.size() > versionOffset ? file[versionOffset] : 0;
    // layOutFile leaves the offsets of sections beyond the version at 0, so a lookup there would
    // land at the start of the file.
    if (section > lastSectionOfVersion(version))
        throw std::out_of_range("moc3 file: a version " + std::to_string(version) + " file has no section "
                                + std::to_string(section));
    const std::size_t count = elementCount(file, section);
    const std::int32_t offset = sectionOffset(file, section);
    if (index >= count)
        throw std::out_of_range("moc3 file: section " + std::to_string(section) + " has " + std::to_string(count)
                                + " elements, not " + std::to_string(index + 1));
    const std::size_t position = std::size_t(offset) + sizeof(T) * index;
    // The sign needs its own test, because the sum can wrap back into the file: offset -4 and
    // index 1 of an int section give position 0. For offset 1024, index 3 of a u16 section lies at
    // 1030 and needs a file of at least 1032 bytes.
    if (offset < 0 || position + sizeof(T) > file.size())
        throw std::out_of_range("moc3 file: element " + std::to_string(index) + " of section " + std::to_string(section)
                                + " lies outside the file");
    return position;
}

} // namespace

std::int32_t sectionOffset(const FileBytes& file, Section section)
{
    const std::size_t position = offsetEntryPosition(file, section);
    return std::int32_t(loadWord(file.data() + position, wordSize, byteOrderOf(file)));
}

// The offset itself is not checked, so it may be negative or point past the end; element and
// setElement then throw when they use it.
void setSectionOffset(FileBytes& file, Section section, std::int32_t offset)
{
    const std::size_t position = offsetEntryPosition(file, section);
    storeWord(file.data() + position, std::uint32_t(offset), wordSize, byteOrderOf(file));
}

template <typename T>
T element(const FileBytes& file, Section section, std::size_t index)
{
    const std::size_t position = elementPosition<T>(file, section, index);
    return fromWord<T>(loadWord(file.data() + position, sizeof(T), byteOrderOf(file)));
}

template <typename T>
void setElement(FileBytes& file, Section section, std::size_t index, T value)
{
    // Throws before anything is written, so a refused call leaves the file as it was.
    const std::size_t position = elementPosition<T>(file, section, index);
    storeWord(file.data() + position, toWord(value), sizeof(T), byteOrderOf(file));
}

// The header only declares the templates, so callers link against these instances. A further type
// needs a kindOf, a toWord and two lines here.
template std::int32_t element<std::int32_t>(const FileBytes&, Section, std::size_t);
template float element<float>(const FileBytes&, Section, std::size_t);
template std::uint16_t element<std::uint16_t>(const FileBytes&, Section, std::size_t);
template std::uint8_t element<std::uint8_t>(const FileBytes&, Section, std::size_t);
template void setElement<std::int32_t>(FileBytes&, Section, std::size_t, std::int32_t);
template void setElement<float>(FileBytes&, Section, std::size_t, float);
template void setElement<std::uint16_t>(FileBytes&, Section, std::size_t, std::uint16_t);
template void setElement<std::uint8_t>(FileBytes&, Section, std::size_t, std::uint8_t);

} // namespace Moc3Writer
