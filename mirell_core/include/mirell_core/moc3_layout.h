/*
 * Describes the file format as compile-time data that readers and writers can share. One macro
 * list of sections is expanded twice, into the slot numbers and into a table giving the element
 * kind and sizing count of the same slots, so the two cannot drift apart. The byte size of a
 * section follows from that table: the element size of its kind, times the entry of the count
 * record it names, or the element size alone for the two fixed records. The count record therefore
 * has to be read before the other counted sections can be measured. Static assertions tie the list
 * to the fixed header offsets.
 */
#pragma once

// The moc3 file layout, described once: the header, the offset and address tables
// and the 102 sections with their element kinds and the count that sizes them.
// The reader indexes sections by `Section`; the moc3 writer lays files out from
// the same table.

#include <cstddef>
#include <cstdint>

namespace Pelora::Mirell::Core::Moc3 {

constexpr std::size_t magicOffset = 0;        // "MOC3"
// This and the endian flag are single bytes, so they read the same in either byte order and can be
// examined before any wider value is swapped.
constexpr std::size_t versionOffset = 4;      // u8
constexpr std::size_t endianFlagOffset = 5;   // u8: 0 little-endian, else big-endian
// The table ends where the address table begins: 64 + 160 * 4 = 704.
constexpr std::size_t offsetTableOffset = 64; // 160 signed 32-bit offsets
// The table has room for 160 offsets although 102 sections are listed, so a loop over sections
// must stop at the section count and not at this number.
constexpr int offsetTableEntries = 160;
// Entries take 8 bytes whatever the size of a native pointer, so the layout is the same for 32-bit
// and 64-bit hosts.
constexpr std::size_t addressTableOffset = 704; // 102 addresses, 8 bytes each, written by revival
// This is the first byte after the address table: 704 + 102 * 8 = 1520. It is a lower bound for
// section offsets, not the place where a particular section must start.
constexpr std::size_t dataOffset = 1520;        // no section may start below this
// Raising this takes more than a new number: lastSectionOfVersion must also give the right last
// slot for the added version. Version 3 currently has the same sections as version 2.
constexpr int newestVersion = 3;
// The record has a fixed length of 32 * 4 = 128 bytes, reserved entries included, so naming
// another entry does not move the data behind it.
constexpr int countRecordEntries = 32;

// Entries of the count record (section 0); entries 23 to 31 are reserved.
enum CountEntry : int {
    // The enumerators are indices into the record as stored in the file, counting from 0. Their
    // order is part of the format: inserting one in the middle would make the later names read the
    // wrong counts.
    PartCount,
    DeformerCount,
    // Besides the warp sections near the front of the list, this also sizes WarpQuadFlags, the
    // last section, which older versions lack.
    WarpDeformerCount,
    RotationDeformerCount,
    ArtMeshCount,
    ParameterCount,
    // The keyform counts size tables pooled over the whole model. An object finds its own run
    // through a begin index and a count: begin 4 with count 3 means entries 4, 5 and 6.
    PartKeyformCount,
    WarpDeformerKeyformCount,
    RotationDeformerKeyformCount,
    ArtMeshKeyformCount,
    // Counts single floats, not points, because the section it sizes has the Float kind. A grid or
    // mesh of 9 points needs 18 of them for one keyform.
    KeyformPositionCount,
    // Sizes the shared index pool. The number of lists that take runs from that pool is the
    // separate entry that follows.
    BindingIndexCount,
    BindingListCount,
    BindingCount,
    // Counts the floats of the pooled key table. A binding selects its run there with a begin
    // index and a key count, both stored in sections sized by the binding count.
    KeyCount,
    // Also a count of floats: a UV pair takes two, so 4 vertices with their own UVs add 8.
    UvCount,
    // Counts single triangle corners, stored as 16-bit values, so two triangles add 6 and not 2.
    PositionIndexCount,
    DrawableMaskCount,
    DrawOrderGroupCount,
    // Sizes the three parallel object tables (types, indices and group indices), which must
    // therefore be read with the same element index. It is the length of the pooled tables, while
    // the objects of one group are counted in a section sized by the group count.
    DrawOrderGroupObjectCount,
    GlueCount,
    // Sizes both the Float weights and the U16 position indices. The two sections have equal
    // element counts but different byte sizes: 10 entries take 40 and 20 bytes.
    GlueInfoCount,
    GlueKeyformCount,
    // Follows entry 22, so its value is 23, the number of entries in use. A new entry must go
    // above it to be counted.
    UsedCountEntries,
    // Lies outside the record on purpose. Code must test for it before using a section's count as
    // an index, since -1 would read in front of the record.
    NoCount = -1,
};

// The kind decides how wide an element is and so how its bytes are swapped and stepped over. The
// section list gives these names without their scope, and the table macro adds it. A new kind also
// needs a case in elementSize.
enum class ElementKind : std::uint8_t {
    CountRecord,  // 32 ints
    CanvasRecord, // 5 floats and a flag byte
    // The file only reserves this space, and what it holds before revival carries no address that
    // can be used.
    Runtime,      // 8 bytes per element, overwritten with addresses by revival
    // The terminator is part of the 64 bytes, which leaves at most 63 characters of text.
    Id,           // 64 bytes per element, a NUL-terminated text
    Int,
    Float,
    U16,
    U8,
};

// Comes to 21 bytes, with the flag byte at offset 20. A C++ struct of the same fields would
// usually be padded to 24, so its sizeof must not stand in for this.
constexpr std::size_t canvasRecordSize = 5 * 4 + 1;
constexpr std::size_t idSize = 64;

// For the two record kinds this is the size of the whole section; for the others it is the size of
// one element and has to be multiplied by the section's count. Ten ids take 10 * 64 = 640 bytes,
// and a count of 0 gives an empty section. Being constexpr, it can also be used in static checks.
constexpr std::size_t elementSize(ElementKind kind)
{
    // There is no default case, so compilers that check switches over enumerations can point out a
    // kind that was added without a size.
    switch (kind) {
    case ElementKind::CountRecord: return countRecordEntries * 4;
    case ElementKind::CanvasRecord: return canvasRecordSize;
    case ElementKind::Runtime: return 8;
    case ElementKind::Id: return idSize;
    case ElementKind::Int:
    case ElementKind::Float: return 4;
    case ElementKind::U16: return 2;
    case ElementKind::U8: return 1;
    }
    // Reached only for a value that is none of the enumerators, and keeps the function returning
    // on every path.
    return 0;
}

// X(enumerator, kind, count entry); the position in the list is the slot number.
#define MRL_MOC3_SECTIONS(X)                                                                                           \
    X(Counts, CountRecord, NoCount)                                                                                    \
    X(Canvas, CanvasRecord, NoCount)                                                                                   \
    X(PartRuntimeIds, Runtime, PartCount)                                                                              \
    X(PartIds, Id, PartCount)                                                                                          \
    X(PartBindingListIndices, Int, PartCount)                                                                          \
    X(PartKeyformBeginIndices, Int, PartCount)                                                                         \
    X(PartKeyformCounts, Int, PartCount)                                                                               \
    X(PartVisibleFlags, Int, PartCount)                                                                                \
    X(PartEnabledFlags, Int, PartCount)                                                                                \
    X(PartParentPartIndices, Int, PartCount)                                                                           \
    X(DeformerRuntimeIds, Runtime, DeformerCount)                                                                      \
    X(DeformerIds, Id, DeformerCount)                                                                                  \
    X(DeformerBindingListIndices, Int, DeformerCount)                                                                  \
    X(DeformerVisibleFlags, Int, DeformerCount)                                                                        \
    X(DeformerEnabledFlags, Int, DeformerCount)                                                                        \
    X(DeformerParentPartIndices, Int, DeformerCount)                                                                   \
    X(DeformerParentDeformerIndices, Int, DeformerCount)                                                               \
    X(DeformerTypes, Int, DeformerCount)                                                                               \
    X(DeformerSpecificIndices, Int, DeformerCount)                                                                     \
    X(WarpBindingListIndices, Int, WarpDeformerCount)                                                                  \
    X(WarpKeyformBeginIndices, Int, WarpDeformerCount)                                                                 \
    X(WarpKeyformCounts, Int, WarpDeformerCount)                                                                       \
    X(WarpVertexCounts, Int, WarpDeformerCount)                                                                        \
    X(WarpRows, Int, WarpDeformerCount)                                                                                \
    X(WarpColumns, Int, WarpDeformerCount)                                                                             \
    X(RotationBindingListIndices, Int, RotationDeformerCount)                                                          \
    X(RotationKeyformBeginIndices, Int, RotationDeformerCount)                                                         \
    X(RotationKeyformCounts, Int, RotationDeformerCount)                                                               \
    X(RotationBaseAngles, Float, RotationDeformerCount)                                                                \
    X(ArtMeshRuntimeIds, Runtime, ArtMeshCount)                                                                        \
    X(ArtMeshRuntimeUvs, Runtime, ArtMeshCount)                                                                        \
    X(ArtMeshRuntimeIndices, Runtime, ArtMeshCount)                                                                    \
    X(ArtMeshRuntimeMasks, Runtime, ArtMeshCount)                                                                      \
    X(ArtMeshIds, Id, ArtMeshCount)                                                                                    \
    X(ArtMeshBindingListIndices, Int, ArtMeshCount)                                                                    \
    X(ArtMeshKeyformBeginIndices, Int, ArtMeshCount)                                                                   \
    X(ArtMeshKeyformCounts, Int, ArtMeshCount)                                                                         \
    X(ArtMeshVisibleFlags, Int, ArtMeshCount)                                                                          \
    X(ArtMeshEnabledFlags, Int, ArtMeshCount)                                                                          \
    X(ArtMeshParentPartIndices, Int, ArtMeshCount)                                                                     \
    X(ArtMeshParentDeformerIndices, Int, ArtMeshCount)                                                                 \
    X(ArtMeshTextureIndices, Int, ArtMeshCount)                                                                        \
    X(ArtMeshConstantFlags, U8, ArtMeshCount)                                                                          \
    X(ArtMeshVertexCounts, Int, ArtMeshCount)                                                                          \
    X(ArtMeshUvBeginIndices, Int, ArtMeshCount)                                                                        \
    X(ArtMeshIndexBeginIndices, Int, ArtMeshCount)                                                                     \
    X(ArtMeshIndexCounts, Int, ArtMeshCount)                                                                           \
    X(ArtMeshMaskBeginIndices, Int, ArtMeshCount)                                                                      \
    X(ArtMeshMaskCounts, Int, ArtMeshCount)                                                                            \
    X(ParameterRuntimeIds, Runtime, ParameterCount)                                                                    \
    X(ParameterIds, Id, ParameterCount)                                                                                \
    X(ParameterMaximumValues, Float, ParameterCount)                                                                   \
    X(ParameterMinimumValues, Float, ParameterCount)                                                                   \
    X(ParameterDefaultValues, Float, ParameterCount)                                                                   \
    X(ParameterRepeatFlags, Int, ParameterCount)                                                                       \
    X(ParameterDecimalPlaces, Int, ParameterCount)                                                                     \
    X(ParameterBindingBeginIndices, Int, ParameterCount)                                                               \
    X(ParameterBindingCounts, Int, ParameterCount)                                                                     \
    X(PartKeyformDrawOrders, Float, PartKeyformCount)                                                                  \
    X(WarpKeyformOpacities, Float, WarpDeformerKeyformCount)                                                           \
    X(WarpKeyformPositionBeginIndices, Int, WarpDeformerKeyformCount)                                                  \
    X(RotationKeyformOpacities, Float, RotationDeformerKeyformCount)                                                   \
    X(RotationKeyformAngles, Float, RotationDeformerKeyformCount)                                                      \
    X(RotationKeyformOriginXs, Float, RotationDeformerKeyformCount)                                                    \
    X(RotationKeyformOriginYs, Float, RotationDeformerKeyformCount)                                                    \
    X(RotationKeyformScales, Float, RotationDeformerKeyformCount)                                                      \
    X(RotationKeyformReflectXFlags, Int, RotationDeformerKeyformCount)                                                 \
    X(RotationKeyformReflectYFlags, Int, RotationDeformerKeyformCount)                                                 \
    X(ArtMeshKeyformOpacities, Float, ArtMeshKeyformCount)                                                             \
    X(ArtMeshKeyformDrawOrders, Float, ArtMeshKeyformCount)                                                            \
    X(ArtMeshKeyformPositionBeginIndices, Int, ArtMeshKeyformCount)                                                    \
    X(KeyformPositions, Float, KeyformPositionCount)                                                                   \
    X(BindingIndexPool, Int, BindingIndexCount)                                                                        \
    X(BindingListBeginIndices, Int, BindingListCount)                                                                  \
    X(BindingListCounts, Int, BindingListCount)                                                                        \
    X(BindingKeyBeginIndices, Int, BindingCount)                                                                       \
    X(BindingKeyCounts, Int, BindingCount)                                                                             \
    X(Keys, Float, KeyCount)                                                                                           \
    X(Uvs, Float, UvCount)                                                                                             \
    X(PositionIndices, U16, PositionIndexCount)                                                                        \
    X(DrawableMasks, Int, DrawableMaskCount)                                                                           \
    X(DrawOrderGroupObjectBeginIndices, Int, DrawOrderGroupCount)                                                      \
    X(DrawOrderGroupObjectCounts, Int, DrawOrderGroupCount)                                                            \
    X(DrawOrderGroupTotalObjectCounts, Int, DrawOrderGroupCount)                                                       \
    X(DrawOrderGroupMaximumDrawOrders, Int, DrawOrderGroupCount)                                                       \
    X(DrawOrderGroupMinimumDrawOrders, Int, DrawOrderGroupCount)                                                       \
    X(DrawOrderGroupObjectTypes, Int, DrawOrderGroupObjectCount)                                                       \
    X(DrawOrderGroupObjectIndices, Int, DrawOrderGroupObjectCount)                                                     \
    X(DrawOrderGroupObjectGroupIndices, Int, DrawOrderGroupObjectCount)                                                \
    X(GlueRuntimeIds, Runtime, GlueCount)                                                                              \
    X(GlueIds, Id, GlueCount)                                                                                          \
    X(GlueBindingListIndices, Int, GlueCount)                                                                          \
    X(GlueKeyformBeginIndices, Int, GlueCount)                                                                         \
    X(GlueKeyformCounts, Int, GlueCount)                                                                               \
    X(GlueArtMeshIndicesA, Int, GlueCount)                                                                             \
    X(GlueArtMeshIndicesB, Int, GlueCount)                                                                             \
    X(GlueInfoBeginIndices, Int, GlueCount)                                                                            \
    X(GlueInfoCounts, Int, GlueCount)                                                                                  \
    X(GlueInfoWeights, Float, GlueInfoCount)                                                                           \
    X(GlueInfoPositionIndices, U16, GlueInfoCount)                                                                     \
    X(GlueKeyformIntensities, Float, GlueKeyformCount)                                                                 \
    X(WarpQuadFlags, Int, WarpDeformerCount)

// The enumeration is unscoped so that a section can index an array directly. Values follow the
// list from 0: Counts is 0, Canvas 1, PartRuntimeIds 2 and PartIds 3. Moving or inserting a row
// renumbers what comes after it and breaks agreement with existing files; a section added by a
// later format version belongs at the end.
enum Section : int {
// Keeps the name of a row and drops its kind and count. The comma in the expansion separates the
// enumerators, and the macro is undefined after use so that it does not reach files including this
// header.
#define MRL_MOC3_SECTION_ENUMERATOR(name, kind, count) name,
    // The expansion ends in a comma, so SectionCount can follow directly and becomes one more than
    // the last slot, 102.
    MRL_MOC3_SECTIONS(MRL_MOC3_SECTION_ENUMERATOR)
#undef MRL_MOC3_SECTION_ENUMERATOR
        SectionCount,
};

// What is needed to measure a section, apart from the count record itself.
struct SectionInfo
{
    // Passed to elementSize to get the bytes of an element.
    ElementKind kind;
    CountEntry count; // the count record entry giving the element count; NoCount for records
};

// Indexed by Section, which works because both come from the same list in the same order:
// sections[PartIds] is {Id, PartCount}. With 7 parts in the count record, that section takes 7 *
// 64 = 448 bytes.
constexpr SectionInfo sections[SectionCount] = {
#define MRL_MOC3_SECTION_INFO(name, kind, count) {ElementKind::kind, count},
    MRL_MOC3_SECTIONS(MRL_MOC3_SECTION_INFO)
#undef MRL_MOC3_SECTION_INFO
};

// Catches a row lost or added by accident. Two swapped rows keep the total at 102 and pass, so the
// order still needs care.
static_assert(SectionCount == 102, "the format has 102 sections");
// The space is filled exactly, 704 + 816 = 1520. A 103rd section would end the table at 1528,
// inside the section data, and stop the build here.
static_assert(addressTableOffset + 8 * SectionCount <= dataOffset, "the address table fits its space");

// Section 101 exists only from version 2 on; version 0 is read like version 1.
constexpr int lastSectionOfVersion(int version)
{
    // The result is an index to include, so loops run up to and including it: versions 0 and 1
    // give 100 (GlueKeyformIntensities), 2 and 3 give 101. The version is not checked against
    // newestVersion, and a higher one also gives 101. The expression relies on WarpQuadFlags
    // staying the last row.
    return version >= 2 ? WarpQuadFlags : WarpQuadFlags - 1;
}

// Canvas record fields, in file order; only bit 0 of the flags is read.
enum CanvasField : int { PixelsPerUnit, OriginX, OriginY, Width, Height, CanvasFloatCount };
// A mask for the flag byte behind the five canvas floats. Test it with a bitwise and, not by
// comparing the byte, since other bits may be set: 3 & 1 is 1, so coordinates are kept, while 2 &
// 1 is 0 and they are flipped.
constexpr std::uint8_t canvasKeepsCoordinatesFlag = 1;

} // namespace Pelora::Mirell::Core::Moc3
