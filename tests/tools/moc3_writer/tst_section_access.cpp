// Patching single values of written files, and the aligned copy handed to the core.

#include "little_endian_file.h"
#include "sample_model.h"

#include <moc3_writer/aligned_buffer.h>
#include <moc3_writer/moc3_writer.h>
#include <moc3_writer/section_access.h>

#include <gtest/gtest.h>

#include <functional>

namespace Moc3WriterTest {
namespace {

using namespace Layout;
using Moc3Writer::ByteOrder;
using Moc3Writer::FileBytes;
using Moc3Writer::Model;

Model sampleIn(ByteOrder order)
{
    Model model = sampleModel();
    model.format.byteOrder = order;
    return model;
}

struct PatchCase
{
    const char* name;
    std::function<void(FileBytes&)> patch;
    std::function<void(Model&)> sameChangeInTheModel;
};

void PrintTo(const PatchCase& value, std::ostream* out)
{
    *out << value.name;
}

class Moc3WriterPatch : public testing::TestWithParam<PatchCase>
{
};

TEST_P(Moc3WriterPatch, PatchingAValueEqualsWritingTheChangedModel)
{
    for (ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
        SCOPED_TRACE(order == ByteOrder::BigEndian ? "big-endian" : "little-endian");
        FileBytes patched = Moc3Writer::writeMoc3(sampleIn(order));
        GetParam().patch(patched);
        Model changed = sampleIn(order);
        GetParam().sameChangeInTheModel(changed);
        EXPECT_EQ(patched, Moc3Writer::writeMoc3(changed));
    }
}

const PatchCase patchCases[] = {
    {"Int", [](FileBytes& f) { Moc3Writer::setElement<std::int32_t>(f, PartParentPartIndices, 2, 0); },
     [](Model& m) { m.parts[2].parentPart = 0; }},
    {"Float", [](FileBytes& f) { Moc3Writer::setElement<float>(f, ArtMeshKeyformOpacities, 1, 0.125f); },
     [](Model& m) { m.artMeshes[0].keyforms[1].opacity = 0.125f; }},
    {"U16", [](FileBytes& f) { Moc3Writer::setElement<std::uint16_t>(f, PositionIndices, 4, 3); },
     [](Model& m) { m.artMeshes[0].triangleIndices[4] = 3; }},
    {"U8", [](FileBytes& f) { Moc3Writer::setElement<std::uint8_t>(f, ArtMeshConstantFlags, 2, 2); },
     [](Model& m) { m.artMeshes[2].constantFlags = 2; }},
    {"CanvasFloat", [](FileBytes& f) { Moc3Writer::setElement<float>(f, Canvas, Width, 512); },
     [](Model& m) { m.canvas.width = 512; }},
    {"QuadFlag", [](FileBytes& f) { Moc3Writer::setElement<std::int32_t>(f, WarpQuadFlags, 1, 1); },
     [](Model& m) { std::get<Moc3Writer::WarpDeformer>(m.deformers[2].shape).quadInterpolation = true; }},
};

INSTANTIATE_TEST_SUITE_P(Values, Moc3WriterPatch, testing::ValuesIn(patchCases),
                         [](const testing::TestParamInfo<PatchCase>& info) { return info.param.name; });

TEST(Moc3WriterSectionAccess, ReadsAndWritesInTheFilesByteOrder)
{
    const FileBytes little = Moc3Writer::writeMoc3(sampleIn(ByteOrder::LittleEndian));
    FileBytes big = Moc3Writer::writeMoc3(sampleIn(ByteOrder::BigEndian));
    const LittleEndianFile reference(little);

    EXPECT_EQ(Moc3Writer::sectionOffset(big, Keys), reference.offset(Keys));
    EXPECT_EQ(Moc3Writer::element<std::int32_t>(big, Counts, ArtMeshCount), 3);
    EXPECT_EQ(Moc3Writer::element<float>(big, Canvas, OriginY), 900);
    EXPECT_EQ(Moc3Writer::element<float>(big, Keys, 2), reference.floats(Keys)[2]);
    EXPECT_EQ(Moc3Writer::element<std::uint16_t>(big, GlueInfoPositionIndices, 0), 3);

    Moc3Writer::setSectionOffset(big, Keys, 0x01020304);
    const std::size_t entry = offsetTableOffset + 4 * std::size_t(Keys);
    EXPECT_EQ(FileBytes(big.begin() + std::ptrdiff_t(entry), big.begin() + std::ptrdiff_t(entry + 4)),
              (FileBytes{1, 2, 3, 4}));
    EXPECT_EQ(Moc3Writer::sectionOffset(big, Keys), 0x01020304);
}

TEST(Moc3WriterSectionAccess, RefusesWhatTheFileDoesNotHold)
{
    const FileBytes sample = Moc3Writer::writeMoc3(sampleModel());
    const auto withCount = [&](CountEntry entry, std::int32_t count) {
        FileBytes bytes = sample;
        Moc3Writer::setElement<std::int32_t>(bytes, Counts, entry, count);
        return bytes;
    };
    const auto withOffset = [&](Section section, std::int32_t offset) {
        FileBytes bytes = sample;
        Moc3Writer::setSectionOffset(bytes, section, offset);
        return bytes;
    };
    Model oldModel = sampleModel();
    oldModel.format.version = 1;
    const FileBytes versionOne = Moc3Writer::writeMoc3(oldModel);

    EXPECT_THROW(Moc3Writer::element<float>(sample, PartParentPartIndices, 0), std::invalid_argument);
    EXPECT_THROW(Moc3Writer::element<std::uint8_t>(sample, PartIds, 0), std::invalid_argument);
    EXPECT_THROW(Moc3Writer::element<std::int32_t>(sample, PartParentPartIndices, 3), std::out_of_range);
    EXPECT_THROW(Moc3Writer::element<std::int32_t>(sample, Counts, countRecordEntries), std::out_of_range);
    EXPECT_THROW(Moc3Writer::element<std::int32_t>(withCount(PartCount, 1 << 24), PartParentPartIndices, (1 << 24) - 1),
                 std::out_of_range);
    EXPECT_THROW(Moc3Writer::element<float>(withOffset(Keys, -64), Keys, 0), std::out_of_range);
    EXPECT_THROW(Moc3Writer::element<std::int32_t>(versionOne, WarpQuadFlags, 0), std::out_of_range);
    EXPECT_THROW(Moc3Writer::sectionOffset(FileBytes(100), Keys), std::out_of_range);
}

TEST(Moc3WriterAlignedBuffer, CopiesToAnAlignedAddressPaddedToWholeBlocks)
{
    for (std::size_t size : {0, 1, 64, 65, 1000}) {
        SCOPED_TRACE("size " + std::to_string(size));
        FileBytes bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = std::uint8_t(i + 1);
        const Moc3Writer::AlignedBuffer buffer(bytes);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % 64, 0u);
        EXPECT_EQ(buffer.size(), (size + 63) / 64 * 64);
        FileBytes copy(buffer.data(), buffer.data() + buffer.size());
        bytes.resize(buffer.size(), 0);
        EXPECT_EQ(copy, bytes);
    }
}

} // namespace
} // namespace Moc3WriterTest
