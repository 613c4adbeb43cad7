// The file as a whole: header, tables, where the sections lie and the count record.

#include "little_endian_file.h"
#include "sample_model.h"

#include <moc3_writer/moc3_writer.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace Moc3WriterTest {
namespace {

using namespace Layout;

struct LayoutCase
{
    const char* name;
    Moc3Writer::Model (*model)();
};

void PrintTo(const LayoutCase& value, std::ostream* out)
{
    *out << value.name;
}

class Moc3WriterLayout : public testing::TestWithParam<LayoutCase>
{
};

bool allZero(const Moc3Writer::FileBytes& bytes, std::size_t begin, std::size_t end)
{
    return std::all_of(bytes.begin() + std::ptrdiff_t(begin), bytes.begin() + std::ptrdiff_t(end),
                       [](std::uint8_t byte) { return byte == 0; });
}

TEST_P(Moc3WriterLayout, HeaderAndTablesHoldOnlyWhatTheFormatDefines)
{
    const Moc3Writer::FileBytes bytes = Moc3Writer::writeMoc3(GetParam().model());
    const LittleEndianFile file(bytes);

    ASSERT_GE(bytes.size(), dataOffset);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "MOC3");
    EXPECT_EQ(bytes[versionOffset], newestVersion);
    EXPECT_EQ(bytes[endianFlagOffset], 0);
    EXPECT_TRUE(allZero(bytes, 6, offsetTableOffset));
    for (int entry = SectionCount; entry < offsetTableEntries; ++entry)
        EXPECT_EQ(file.word(offsetTableOffset + 4 * std::size_t(entry)), 0u) << "offset table entry " << entry;
    EXPECT_TRUE(allZero(bytes, addressTableOffset, dataOffset));
    for (int entry = UsedCountEntries; entry < countRecordEntries; ++entry)
        EXPECT_EQ(file.count(CountEntry(entry)), 0) << "count entry " << entry;
}

TEST_P(Moc3WriterLayout, SectionsAreAlignedInSlotOrderInsideThePaddedFile)
{
    const Moc3Writer::FileBytes bytes = Moc3Writer::writeMoc3(GetParam().model());
    const LittleEndianFile file(bytes);

    EXPECT_EQ(bytes.size() % 64, 0u);
    std::size_t previousEnd = dataOffset;
    for (int s = 0; s < SectionCount; ++s) {
        const auto section = Section(s);
        const auto offset = std::size_t(file.offset(section));
        EXPECT_EQ(offset % 64, 0u) << "section " << s;
        EXPECT_GE(offset, previousEnd) << "section " << s << " overlaps the one before it";
        EXPECT_LE(offset + file.byteSize(section), bytes.size()) << "section " << s;
        previousEnd = offset + file.byteSize(section);
    }
    EXPECT_EQ(file.byteSize(Counts), 128u);
    EXPECT_EQ(file.byteSize(Canvas), 21u);
    // Nothing but padding follows the last section.
    EXPECT_LT(bytes.size() - previousEnd, 64u);
}

const LayoutCase layoutCases[] = {
    {"Sample", sampleModel},
    {"Empty", [] { return Moc3Writer::Model{}; }},
};

INSTANTIATE_TEST_SUITE_P(Models, Moc3WriterLayout, testing::ValuesIn(layoutCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(Moc3WriterCounts, CountRecordCountsEveryTableAndPool)
{
    const Moc3Writer::FileBytes bytes = Moc3Writer::writeMoc3(sampleModel());
    const LittleEndianFile file(bytes);

    const std::pair<CountEntry, std::int32_t> expected[] = {
        {PartCount, 3},
        {DeformerCount, 3},
        {WarpDeformerCount, 2},
        {RotationDeformerCount, 1},
        {ArtMeshCount, 3},
        {ParameterCount, 4},
        {PartKeyformCount, 2 + 6 + 1},
        {WarpDeformerKeyformCount, 2 + 1},
        {RotationDeformerKeyformCount, 2},
        {ArtMeshKeyformCount, 2 + 1 + 1},
        {KeyformPositionCount, 2 * (6 + 6 + 6 + 4 + 4 + 3 + 3)},
        {BindingIndexCount, 1 + 2 + 1 + 1}, // root and rotation share a list; the empty list adds none
        {BindingListCount, 5},
        {BindingCount, 5},
        {KeyCount, 2 + 3 + 2 + 2 + 2},
        {UvCount, 2 * (4 + 3 + 3)},
        {PositionIndexCount, 6 + 3},
        {DrawableMaskCount, 2},
        {DrawOrderGroupCount, 3},
        {DrawOrderGroupObjectCount, 5},
        {GlueCount, 1},
        {GlueInfoCount, 4},
        {GlueKeyformCount, 2},
    };
    for (const auto& [entry, count] : expected)
        EXPECT_EQ(file.count(entry), count) << "count entry " << entry;
}

TEST(Moc3WriterCounts, ZeroSizedSectionsOccupyNothing)
{
    Moc3Writer::Model model;
    model.parameters = {{"ParamOnly", 0, 1, 0}};
    const Moc3Writer::FileBytes bytes = Moc3Writer::writeMoc3(model);
    const LittleEndianFile file(bytes);

    // Two 64-byte blocks for the count record, one for the canvas and one for each of
    // the nine parameter sections; every other section is empty.
    std::size_t occupied = 0;
    for (int s = 0; s < SectionCount; ++s)
        occupied += (file.byteSize(Section(s)) + 63) / 64 * 64;
    EXPECT_EQ(occupied, 64u * (2 + 1 + 9));
    EXPECT_EQ(bytes.size(), 1536 + occupied);
}

} // namespace
} // namespace Moc3WriterTest
