// Byte order and format versions: the same model written in each form.

#include "little_endian_file.h"
#include "sample_model.h"

#include <moc3_writer/moc3_writer.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace Moc3WriterTest {
namespace {

using namespace Layout;

// Only the format differs between calls, so differences between two files come from the version or
// the byte order alone.
Moc3Writer::FileBytes writeSample(int version, Moc3Writer::ByteOrder order)
{
    Moc3Writer::Model model = sampleModel();
    model.format = {version, order};
    return Moc3Writer::writeMoc3(model);
}

// The position begin is in bytes, while count is a number of values of width bytes each. With
// width 4, the bytes 1 2 3 4 become 4 3 2 1; the values themselves keep their order.
void reverseEach(Moc3Writer::FileBytes& bytes, std::size_t begin, std::size_t count, std::size_t width)
{
    for (std::size_t i = 0; i < count; ++i) {
        const auto first = bytes.begin() + std::ptrdiff_t(begin + width * i);
        std::reverse(first, first + std::ptrdiff_t(width));
    }
}

// The big-endian form of a little-endian file, converted independently of the writer:
// every multi-byte value reversed in place, ids, u8 and runtime sections untouched.
Moc3Writer::FileBytes toBigEndian(const Moc3Writer::FileBytes& little)
{
    // Offsets and counts are read from the input, which stays unchanged. Reading them from the
    // copy would give wrong numbers once its values are reversed.
    const LittleEndianFile file(little);
    Moc3Writer::FileBytes big = little;
    big[endianFlagOffset] = 1;
    // Stops at the last section this version has, since later ones have no place in the file.
    for (int s = 0; s <= lastSectionOfVersion(little[versionOffset]); ++s) {
        const auto section = Section(s);
        const auto offset = std::size_t(file.offset(section));
        switch (sections[s].kind) {
        case ElementKind::CountRecord: reverseEach(big, offset, countRecordEntries, 4); break;
        // Only the five floats are reversed; the flags after them are a single byte.
        case ElementKind::CanvasRecord: reverseEach(big, offset, CanvasFloatCount, 4); break;
        case ElementKind::Int:
        case ElementKind::Float:
        case ElementKind::U16:
            reverseEach(big, offset, file.elementCount(section), elementSize(sections[s].kind));
            break;
        case ElementKind::Runtime:
        case ElementKind::Id:
        case ElementKind::U8: break;
        }
    }
    // The offset table is no section of its own in the loop, so its 4-byte entries are reversed
    // separately.
    reverseEach(big, offsetTableOffset, offsetTableEntries, 4);
    return big;
}

TEST(Moc3WriterByteOrder, BigEndianFileIsTheLittleEndianOneReversedValueByValue)
{
    for (int version = 0; version <= newestVersion; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        const auto little = writeSample(version, Moc3Writer::ByteOrder::LittleEndian);
        const auto big = writeSample(version, Moc3Writer::ByteOrder::BigEndian);
        EXPECT_EQ(big[endianFlagOffset], 1);
        EXPECT_EQ(big, toBigEndian(little));
    }
}

struct VersionCase
{
    int version;
    bool hasQuadFlags;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VersionCase.
void PrintTo(const VersionCase& value, std::ostream* out)
{
    *out << "version " << value.version;
}

class Moc3WriterVersions : public testing::TestWithParam<VersionCase>
{
};

// Compares each version with the newest one: all sections before the quad flags must have the same
// offsets and bytes.
TEST_P(Moc3WriterVersions, QuadFlagsExistFromVersionTwoOn)
{
    const auto newest = writeSample(newestVersion, Moc3Writer::ByteOrder::LittleEndian);
    const auto bytes = writeSample(GetParam().version, Moc3Writer::ByteOrder::LittleEndian);
    const LittleEndianFile newestFile(newest);
    const LittleEndianFile file(bytes);

    EXPECT_EQ(bytes[versionOffset], GetParam().version);
    for (int s = 0; s < WarpQuadFlags; ++s) {
        EXPECT_EQ(file.offset(Section(s)), newestFile.offset(Section(s))) << "section " << s;
        EXPECT_EQ(file.sectionBytes(Section(s)), newestFile.sectionBytes(Section(s))) << "section " << s;
    }
    if (GetParam().hasQuadFlags) {
        Moc3Writer::FileBytes sameVersion = bytes;
        // With the version byte made equal, the whole files can be compared; for the newest
        // version this changes nothing.
        sameVersion[versionOffset] = newestVersion;
        EXPECT_EQ(sameVersion, newest) << "versions 2 and 3 differ only in the version byte";
    } else {
        // An offset of zero marks a section the version lacks.
        EXPECT_EQ(file.offset(WarpQuadFlags), 0);
        // The file ends where the newest version would place the quad flags.
        EXPECT_LE(bytes.size(), std::size_t(newestFile.offset(WarpQuadFlags)));
    }
}

// A new version needs its own case here, while the byte order test follows newestVersion by
// itself.
INSTANTIATE_TEST_SUITE_P(AllVersions, Moc3WriterVersions,
                         testing::Values(VersionCase{0, false}, VersionCase{1, false}, VersionCase{2, true},
                                         VersionCase{3, true}),
                         [](const testing::TestParamInfo<VersionCase>& info) {
                             return "Version" + std::to_string(info.param.version);
                         });

} // namespace
} // namespace Moc3WriterTest
