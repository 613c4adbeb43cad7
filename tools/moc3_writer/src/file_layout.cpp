/*
 * Computes where each section lies and writes the whole file into one zero-filled buffer.
 * FileWriter takes the counts from the tables when constructed; write then places the sections,
 * which needs the counts, sizes the buffer from the resulting end, and fills in header and
 * sections, which need the offsets. Bytes that nothing writes, such as padding, runtime sections
 * and the tails of ids, keep their zero.
 */
#include "file_layout.h"

#include "byte_order.h"

#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Moc3Writer {
namespace {

using namespace Layout;

constexpr std::size_t sectionAlignment = 64;
constexpr std::size_t wordSize = 4;
constexpr char magic[4] = {'M', 'O', 'C', '3'};

using CountRecord = std::array<std::int32_t, countRecordEntries>;
using OffsetTable = std::array<std::int32_t, offsetTableEntries>;

// Rounds up and leaves multiples alone: 0 stays 0, 64 stays 64, 65 becomes 128.
std::size_t alignUp(std::size_t position)
{
    return (position + sectionAlignment - 1) / sectionAlignment * sectionAlignment;
}

// An entry that sizes no value-holding section stays 0. `known` tells a count of 0 from one not
// seen yet, so siblings with 0 and 3 values are refused as well.
CountRecord countsOf(const SectionTables& tables)
{
    CountRecord counts{};
    std::array<bool, countRecordEntries> known{};
    for (int s = 0; s < SectionCount; ++s) {
        const auto section = Section(s);
        const SectionInfo& info = sections[section];
        if (info.count == NoCount || info.kind == ElementKind::Runtime)
            continue; // runtime sections hold no values; their siblings give the count
        const auto count = std::int32_t(tables.elementCount(section));
        if (known[info.count] && counts[info.count] != count)
            throw std::logic_error("moc3 writer: sections sized by count entry " + std::to_string(info.count)
                                   + " hold different numbers of values");
        counts[info.count] = count;
        known[info.count] = true;
    }
    return counts;
}

std::size_t sectionSize(Section section, const CountRecord& counts)
{
    const SectionInfo& info = sections[section];
    // A section without a count entry is a single record.
    const std::size_t elements = info.count == NoCount ? 1 : std::size_t(counts[info.count]);
    return elements * elementSize(info.kind);
}

class FileWriter
{
public:
    FileWriter(const SectionTables& tables, const FileFormat& format, const Canvas& canvas)
        : m_tables(tables)
        , m_format(format)
        , m_canvas(canvas)
        , m_counts(countsOf(tables))
    {
    }

    FileBytes write()
    {
        const int lastSection = lastSectionOfVersion(m_format.version);
        const std::size_t end = placeSections(lastSection);
        // The end is rounded up too, so the file's size is a multiple of 64 even when the last
        // section stops short of one.
        m_file.assign(alignUp(end), 0);
        writeHeader();
        for (int s = 0; s <= lastSection; ++s)
            writeSection(Section(s));
        // A returned member would be copied without the move.
        return std::move(m_file);
    }

private:
    // Empty sections take the next aligned position and occupy nothing. Returns the end
    // of the last section.
    std::size_t placeSections(int lastSection)
    {
        std::size_t cursor = dataOffset;
        for (int s = 0; s <= lastSection; ++s) {
            cursor = alignUp(cursor);
            // Checked before the cast, which could not represent a larger position. A section of
            // 100 bytes at 128 ends at 228, so the next one starts at 256.
            if (cursor > std::size_t(std::numeric_limits<std::int32_t>::max()))
                throw std::invalid_argument("moc3 writer: the model does not fit the 32-bit offsets of a file");
            m_offsets[std::size_t(s)] = std::int32_t(cursor);
            cursor += sectionSize(Section(s), m_counts);
        }
        return cursor;
    }

    void store(std::size_t position, std::uint32_t word, std::size_t width)
    {
        storeWord(m_file.data() + position, word, width, m_format.byteOrder);
    }

    void writeHeader()
    {
        std::memcpy(m_file.data() + magicOffset, magic, sizeof magic);
        m_file[versionOffset] = std::uint8_t(m_format.version);
        m_file[endianFlagOffset] = m_format.byteOrder == ByteOrder::BigEndian ? 1 : 0;
        // The whole table is written; entries beyond the version's last section keep the 0 that
        // m_offsets starts with.
        for (std::size_t entry = 0; entry < m_offsets.size(); ++entry)
            store(offsetTableOffset + wordSize * entry, std::uint32_t(m_offsets[entry]), wordSize);
    }

    void writeSection(Section section)
    {
        const std::size_t start = std::size_t(m_offsets[section]);
        const ElementKind kind = sections[section].kind;
        switch (kind) {
        case ElementKind::CountRecord:
            // The counts come from all sections of the tables, also from those the version leaves
            // out.
            for (std::size_t entry = 0; entry < m_counts.size(); ++entry)
                store(start + wordSize * entry, std::uint32_t(m_counts[entry]), wordSize);
            break;
        case ElementKind::CanvasRecord: writeCanvas(start); break;
        case ElementKind::Runtime: break; // zeros, replaced by addresses when the file is revived
        case ElementKind::Id:
            for (std::size_t i = 0; i < m_tables.ids(section).size(); ++i) {
                const std::string& id = m_tables.ids(section)[i];
                // No terminator is copied: checkModel keeps ids shorter than idSize, and the rest
                // of the slot is already zero.
                std::memcpy(m_file.data() + start + idSize * i, id.data(), id.size());
            }
            break;
        case ElementKind::Int:
        case ElementKind::Float:
        case ElementKind::U16:
        case ElementKind::U8:
            // The words are 32 bits wide in the tables; store keeps just the low bytes that the
            // element kind has room for.
            for (std::size_t i = 0; i < m_tables.words(section).size(); ++i)
                store(start + elementSize(kind) * i, m_tables.words(section)[i], elementSize(kind));
            break;
        }
    }

    void writeCanvas(std::size_t start)
    {
        // This order is the one in which element<float> finds the fields again by index; the flags
        // byte follows the five floats, 20 bytes after the start.
        const float fields[CanvasFloatCount] = {m_canvas.pixelsPerUnit, m_canvas.originX, m_canvas.originY,
                                                m_canvas.width, m_canvas.height};
        for (std::size_t field = 0; field < CanvasFloatCount; ++field)
            store(start + wordSize * field, floatBits(fields[field]), wordSize);
        m_file[start + wordSize * CanvasFloatCount] = m_canvas.flags;
    }

    const SectionTables& m_tables;
    const FileFormat& m_format;
    const Canvas& m_canvas;
    const CountRecord m_counts;
    OffsetTable m_offsets{};
    FileBytes m_file;
};

} // namespace

FileBytes layOutFile(const SectionTables& tables, const FileFormat& format, const Canvas& canvas)
{
    return FileWriter(tables, format, canvas).write();
}

} // namespace Moc3Writer
