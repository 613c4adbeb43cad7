/*
 * Turns a moc3 file, already loaded in one buffer, into a moc that is used from that same buffer.
 * Control runs one way through reviveMoc: header checks, section bounds, byte order, address
 * table, content validation, then the two steps that write derived data. Each stage relies on what
 * the earlier ones proved, so their order matters. The spans found by locateSections carry the
 * checked offsets to the conversion and the address table; after that, sections are reached
 * through MocSections. A failure is logged and gives null, and by then the buffer may already have
 * been changed.
 */
#include "revive.h"

#include "byte_order.h"
#include "log.h"
#include "moc_sections.h"
#include "moc_validation.h"
#include "platform/version_banner.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Pelora::Mirell::Core {
namespace {

using namespace Moc3;

// Offsets and sizes are in bytes from the start of the buffer. They are signed 64-bit so that a
// 32-bit offset plus a count times an element size cannot overflow.
struct SectionSpan
{
    std::int64_t begin;
    std::int64_t size;
};

using SectionSpans = std::array<SectionSpan, SectionCount>;

// The result applies to offsets, so it yields aligned addresses only if the buffer itself starts
// on such a boundary. Runtime sections need 8 because pointers are stored in them later.
std::int64_t alignmentOf(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Runtime: return 8;
    case ElementKind::Id:
    case ElementKind::U8: return 1;
    case ElementKind::U16: return 2;
    default: return 4;
    }
}

// A record occurs once per moc, so its size is not multiplied by an entry of the count record.
bool isRecord(ElementKind kind)
{
    return kind == ElementKind::CountRecord || kind == ElementKind::CanvasRecord;
}

void logMalformed(const char* problem)
{
    logMessage("[MRL] [E]mrlReviveMocInPlace is failed. Malformed moc3 file: %s.\n", problem);
}

// Finds where every section of the file lies, reading the offset table and the
// count record in the file's byte order without changing the buffer. Each section
// must lie inside the buffer, clear of the header and tables, suitably aligned and
// apart from every other section.
const char* locateSections(const std::uint8_t* bytes, std::uint32_t size, int lastSection, bool swap,
                           SectionSpans& spans)
{
    // This comes first because the offset table is read next without any further size check.
    if (size < dataOffset)
        return "the file is too small for its tables";
    const auto offsetOf = [&](int section) {
        // An offset with its top bit set reads as negative, and the lower bound checks below then
        // refuse it.
        return std::int64_t(readInt32(bytes + offsetTableOffset + 4 * section, swap));
    };

    // The count record is checked ahead of the other sections because their sizes are computed
    // from it.
    const std::int64_t countsBegin = offsetOf(Counts);
    const std::int64_t countsSize = std::int64_t(elementSize(ElementKind::CountRecord));
    if (countsBegin < std::int64_t(dataOffset) || countsBegin + countsSize > size || countsBegin % 4 != 0)
        return "the count record lies outside the file";
    std::int32_t counts[UsedCountEntries];
    for (int entry = 0; entry < UsedCountEntries; ++entry) {
        counts[entry] = readInt32(bytes + countsBegin + 4 * entry, swap);
        // A negative count would give a negative size, which could pass the end-of-file check
        // below.
        if (counts[entry] < 0)
            return "a count is negative";
    }

    int spanCount = 0;
    std::array<SectionSpan, SectionCount> occupied{};
    for (int section = 0; section <= lastSection; ++section) {
        const ElementKind kind = sections[section].kind;
        const std::int64_t elements = isRecord(kind) ? 1 : counts[sections[section].count];
        const SectionSpan span{offsetOf(section), elements * std::int64_t(elementSize(kind))};
        spans[section] = span;
        // An empty section may point anywhere from 0 up to and including the end of the buffer,
        // unaligned or at the same place as another. It stays out of the overlap test.
        if (span.size == 0) {
            if (span.begin < 0 || span.begin > size)
                return "an empty section points outside the file";
            continue;
        }
        if (span.begin < std::int64_t(dataOffset) || span.begin + span.size > size)
            return "a section lies outside the file or over its tables";
        if (span.begin % alignmentOf(kind) != 0)
            return "a section is not aligned for its elements";
        occupied[spanCount++] = span;
    }
    std::sort(occupied.begin(), occupied.begin() + spanCount,
              [](const SectionSpan& a, const SectionSpan& b) { return a.begin < b.begin; });
    // Once sorted by begin, comparing neighbours is enough, since all the sizes here are positive.
    // A section at 2000 of 64 bytes ends at 2064: a next one at 2064 passes, one at 2060 is
    // refused. Overlapping sections would have shared bytes reversed twice or overwritten by the
    // runtime addresses.
    for (int i = 1; i < spanCount; ++i) {
        if (occupied[i - 1].begin + occupied[i - 1].size > occupied[i].begin)
            return "two sections overlap";
    }
    return nullptr;
}

// Brings the offset table and every section into the host's byte order.
void convertByteOrder(std::uint8_t* bytes, int lastSection, const SectionSpans& spans)
{
    reverseElements(bytes + offsetTableOffset, offsetTableEntries, 4);
    // The flag must follow the data, so that the header still describes the bytes as they now are.
    bytes[endianFlagOffset] = hostIsBigEndian ? 1 : 0;
    reverseElements(bytes + spans[Counts].begin, countRecordEntries, 4);
    reverseElements(bytes + spans[Canvas].begin, CanvasFloatCount, 4);
    // The counts can be read directly only now that their record has been reversed; the loop below
    // takes its lengths from them.
    const std::int32_t* counts = reinterpret_cast<const std::int32_t*>(bytes + spans[Counts].begin);
    for (int section = Canvas + 1; section <= lastSection; ++section) {
        const ElementKind kind = sections[section].kind;
        // Width 0 leaves a section alone: ids and single bytes have no byte order, and runtime
        // sections are filled in later.
        const unsigned width = kind == ElementKind::Int || kind == ElementKind::Float ? 4
                               : kind == ElementKind::U16                             ? 2
                                                                                      : 0;
        if (width != 0)
            reverseElements(bytes + spans[section].begin, std::uint64_t(counts[sections[section].count]), width);
    }
}

// Every entry gets the buffer's start plus its offset, also the sections that the
// file's version does not use (their contents are never read, so their offsets are
// not checked; the address is computed as a number, never dereferenced).
void fillAddressTable(std::uint8_t* bytes, int lastSection, const SectionSpans& spans)
{
    void** table = reinterpret_cast<void**>(bytes + addressTableOffset);
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(bytes);
    for (int section = 0; section < SectionCount; ++section) {
        // The offset table is in host order by now, converted or not, so this read never swaps.
        const std::int64_t offset = section <= lastSection
                                        ? spans[section].begin
                                        : std::int64_t(readInt32(bytes + offsetTableOffset + 4 * section, false));
        table[section] = reinterpret_cast<void*>(start + std::uintptr_t(offset));
    }
}

// Runtime sections become the addresses of each object's id and of each art
// mesh's first UV, triangle index and mask.
void fillRuntimeSections(const MocSections& moc)
{
    // Id number i starts i times idSize bytes into the id section. The ids are not copied, so
    // these addresses hold only while the buffer stays where it is.
    const auto fillIds = [&](Section runtime, Section ids, CountEntry entry) {
        const char** addresses = moc.mutableGet<const char*>(runtime);
        const char* first = moc.get<char>(ids);
        for (int i = 0; i < moc.count(entry); ++i)
            addresses[i] = first + idSize * std::size_t(i);
    };
    fillIds(PartRuntimeIds, PartIds, PartCount);
    fillIds(DeformerRuntimeIds, DeformerIds, DeformerCount);
    fillIds(ArtMeshRuntimeIds, ArtMeshIds, ArtMeshCount);
    fillIds(ParameterRuntimeIds, ParameterIds, ParameterCount);
    fillIds(GlueRuntimeIds, GlueIds, GlueCount);

    const float* uvs = moc.get<float>(Uvs);
    const std::uint16_t* indices = moc.get<std::uint16_t>(PositionIndices);
    const std::int32_t* masks = moc.get<std::int32_t>(DrawableMasks);
    const std::int32_t* uvBegins = moc.get<std::int32_t>(ArtMeshUvBeginIndices);
    const std::int32_t* indexBegins = moc.get<std::int32_t>(ArtMeshIndexBeginIndices);
    const std::int32_t* maskBegins = moc.get<std::int32_t>(ArtMeshMaskBeginIndices);
    const mrlXY** meshUvs = moc.mutableGet<const mrlXY*>(ArtMeshRuntimeUvs);
    const std::uint16_t** meshIndices = moc.mutableGet<const std::uint16_t*>(ArtMeshRuntimeIndices);
    const std::int32_t** meshMasks = moc.mutableGet<const std::int32_t*>(ArtMeshRuntimeMasks);
    for (int i = 0; i < moc.count(ArtMeshCount); ++i) {
        // UV begin indices count floats, not points: a begin of 8 addresses the point made of
        // floats 8 and 9, the fifth in the section.
        meshUvs[i] = reinterpret_cast<const mrlXY*>(uvs + uvBegins[i]);
        meshIndices[i] = indices + indexBegins[i];
        meshMasks[i] = masks + maskBegins[i];
    }
}

// Without the canvas flag the file's triangles wind the other way and its V axis
// points down: both are turned around once, here.
void applyCanvasConvention(const MocSections& moc)
{
    if (moc.canvasFlags() & canvasKeepsCoordinatesFlag)
        return;
    std::uint16_t* indices = moc.mutableGet<std::uint16_t>(PositionIndices);
    float* uvs = moc.mutableGet<float>(Uvs);
    const std::int32_t* vertexCounts = moc.get<std::int32_t>(ArtMeshVertexCounts);
    const std::int32_t* uvBegins = moc.get<std::int32_t>(ArtMeshUvBeginIndices);
    const std::int32_t* indexBegins = moc.get<std::int32_t>(ArtMeshIndexBeginIndices);
    const std::int32_t* indexCounts = moc.get<std::int32_t>(ArtMeshIndexCounts);
    for (int i = 0; i < moc.count(ArtMeshCount); ++i) {
        std::uint16_t* triangles = indices + indexBegins[i];
        // Swapping the first and third corner reverses the winding and keeps the middle one: 0, 1,
        // 2 becomes 2, 1, 0.
        for (std::int32_t j = 0; j < indexCounts[i] - 1; j += 3)
            std::swap(triangles[j], triangles[j + 2]);
        float* meshUvs = uvs + uvBegins[i];
        // Only the odd floats, the V values, are mirrored: 0.25 becomes 0.75. The mesh addresses
        // stored earlier point at these same floats, so they see the change.
        for (std::int32_t v = 0; v < vertexCounts[i]; ++v)
            meshUvs[2 * v + 1] = 1.0f - meshUvs[2 * v + 1];
    }
}

} // namespace

// The returned moc is the buffer itself, so the caller must keep the memory alive and in place for
// as long as the moc is used.
mrlMoc* reviveMoc(std::uint8_t* bytes, std::uint32_t size)
{
    writeVersionBanner();
    if (std::memcmp(bytes + magicOffset, "MOC3", 4) != 0) {
        logMessage("[MRL] [E]mrlReviveMocInPlace is failed. Corrupted  moc3 file.\n");
        return nullptr;
    }
    // The version and the endian flag are single bytes, so they can be read before the file's byte
    // order is known.
    const int version = bytes[versionOffset];
    if (version > newestVersion) {
        logMessage("[MRL] [E]mrlReviveMocInPlace is failed. The Core unsupport later than moc3 ver:[%d]. This moc3 ver "
                   "is [%d].\n",
                   newestVersion, version);
        return nullptr;
    }

    const bool fileIsBigEndian = bytes[endianFlagOffset] != 0;
    const bool swap = fileIsBigEndian != hostIsBigEndian;
    const int lastSection = lastSectionOfVersion(version);
    SectionSpans spans{};
    if (const char* problem = locateSections(bytes, size, lastSection, swap, spans)) {
        logMalformed(problem);
        return nullptr;
    }
    // Reversal writes in place, so it waits until the spans are known to lie inside the buffer and
    // apart from each other.
    if (swap)
        convertByteOrder(bytes, lastSection, spans);
    fillAddressTable(bytes, lastSection, spans);

    const MocSections moc(bytes);
    if (const char* problem = findMalformation(moc)) {
        logMalformed(problem);
        return nullptr;
    }
    // Both steps use begin indices and counts from the file without checking them, so they must
    // stay after findMalformation.
    fillRuntimeSections(moc);
    applyCanvasConvention(moc);
    return reinterpret_cast<mrlMoc*>(bytes);
}

} // namespace Pelora::Mirell::Core
