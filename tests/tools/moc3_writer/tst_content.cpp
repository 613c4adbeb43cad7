// What the sections hold, read back through the offset table and compared with the
// description the file was written from.

#include "little_endian_file.h"
#include "sample_model.h"

#include <moc3_writer/moc3_writer.h>

#include <gtest/gtest.h>

#include <cstring>

namespace Moc3WriterTest {
namespace {

using namespace Layout;
using Moc3Writer::Point;

// Each test gets its own fixture, so the sample is built, written and opened again before every
// test body. The helpers bring the file's pooled sections and the model's nested vectors into the
// same shape, so that one comparison covers a whole object.
class Moc3WriterContent : public testing::Test
{
protected:
    using BindingListContents = std::vector<std::pair<std::string, std::vector<float>>>;

    // Cuts the elements from begin up to, but not including, begin + count out of a pool that many
    // objects share. Both numbers count elements of the pool, not bytes or points. A count of zero
    // gives an empty vector, which is what an object without masks or bindings must compare equal
    // to.
    template <typename T>
    static std::vector<T> run(const std::vector<T>& pool, std::int32_t begin, std::int32_t count)
    {
        return {pool.begin() + begin, pool.begin() + begin + count};
    }

    // The float pools store points as x, y, x, y, so n points become 2n floats, and the ranges
    // compared with this result must be twice the vertex count.
    static std::vector<float> flatten(const std::vector<Point>& points)
    {
        std::vector<float> floats;
        for (const Point& point : points) {
            floats.push_back(point.x);
            floats.push_back(point.y);
        }
        return floats;
    }

    // The parameter ids and keys of a binding list, finding each binding's parameter by
    // the parameters' binding ranges.
    BindingListContents axesOf(std::int32_t list) const
    {
        // Getting from a list to its keys takes three steps: the list is a range of the index
        // pool, each pool entry is a binding's number, and each binding is a range of the shared
        // keys.
        const auto listBegins = file.ints(BindingListBeginIndices);
        const auto listCounts = file.ints(BindingListCounts);
        const auto pool = file.ints(BindingIndexPool);
        const auto keyBegins = file.ints(BindingKeyBeginIndices);
        const auto keyCounts = file.ints(BindingKeyCounts);
        const auto rangeBegins = file.ints(ParameterBindingBeginIndices);
        const auto rangeCounts = file.ints(ParameterBindingCounts);
        BindingListContents axes;
        for (std::int32_t binding : run(pool, listBegins.at(list), listCounts.at(list))) {
            std::string owner;
            // A parameter owns the bindings from its begin up to begin + count, so one with a
            // count of zero never matches. If no range holds the binding, the owner stays empty
            // and the comparison with the model's ids fails.
            for (std::size_t p = 0; p < model.parameters.size(); ++p) {
                if (binding >= rangeBegins[p] && binding < rangeBegins[p] + rangeCounts[p])
                    owner = model.parameters[p].id;
            }
            axes.push_back({owner, run(file.floats(Keys), keyBegins.at(binding), keyCounts.at(binding))});
        }
        return axes;
    }

    // Gives the description's side in the same form as axesOf. The order of the axes is kept, so
    // comparing the two also checks which axis comes first.
    static BindingListContents contentsOf(const Moc3Writer::BindingList& bindings)
    {
        BindingListContents axes;
        for (const Moc3Writer::Axis& axis : bindings)
            axes.push_back({axis.parameter, axis.keys});
        return axes;
    }

    // The order of these three members matters, since members are initialized as declared: the
    // bytes are written from the model, and the reader keeps a reference to the bytes.
    const Moc3Writer::Model model = sampleModel();
    const Moc3Writer::FileBytes bytes = Moc3Writer::writeMoc3(model);
    const LittleEndianFile file{bytes};
};

TEST_F(Moc3WriterContent, IdsFillNulPaddedSlotsAndRuntimeSectionsStayZero)
{
    // The slot is read with its padding: PartFace has 8 letters, so 56 NULs must follow to fill
    // the 64 bytes.
    EXPECT_EQ(file.slot(PartIds, 1), "PartFace" + std::string(64 - 8, '\0'));
    EXPECT_EQ(file.slot(DeformerIds, 2), "WarpBody" + std::string(64 - 8, '\0'));
    EXPECT_EQ(file.slot(ArtMeshIds, 0), "MeshEye" + std::string(64 - 7, '\0'));
    EXPECT_EQ(file.slot(ParameterIds, 3), "ParamBreath" + std::string(64 - 11, '\0'));
    EXPECT_EQ(file.slot(GlueIds, 0), "GlueLip" + std::string(64 - 7, '\0'));

    for (int s = 0; s < SectionCount; ++s) {
        if (sections[s].kind != ElementKind::Runtime)
            continue;
        // An empty section would pass the comparison with zeros without checking anything, so its
        // size is asserted first.
        ASSERT_GT(file.byteSize(Section(s)), 0u) << "the sample has elements in every runtime section";
        const auto content = file.sectionBytes(Section(s));
        EXPECT_EQ(content, std::vector<std::uint8_t>(content.size(), 0)) << "section " << s;
    }
}

// 63 letters and one NUL fill the 64-byte slot exactly, so this id leaves no room for further
// padding.
TEST_F(Moc3WriterContent, LongestIdKeepsItsTerminatingNul)
{
    Moc3Writer::Model longId = model;
    longId.parts[0].id = std::string(63, 'p');
    // The bytes need a name of their own because the reader only refers to them and must not
    // outlive them.
    const Moc3Writer::FileBytes longBytes = Moc3Writer::writeMoc3(longId);
    EXPECT_EQ(LittleEndianFile(longBytes).slot(PartIds, 0), std::string(63, 'p') + '\0');
}

TEST_F(Moc3WriterContent, KeyformGridIsAddressedAxisByAxis)
{
    const std::int32_t list = file.ints(PartBindingListIndices).at(1);
    const BindingListContents axes = axesOf(list);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0], (std::pair<std::string, std::vector<float>>{"ParamAngleX", {-30, 0, 30}}));
    EXPECT_EQ(axes[1], (std::pair<std::string, std::vector<float>>{"ParamAngleY", {-30, 30}}));

    // The expected position is worked out here by hand, with the first axis running fastest. With
    // three keys on ParamAngleX, key indices (2, 1) lie at begin + 2 + 3 * 1, the sixth keyform of
    // the part, which holds 112.
    const std::int32_t begin = file.ints(PartKeyformBeginIndices).at(1);
    const std::vector<float> drawOrders = file.floats(PartKeyformDrawOrders);
    const auto keys0 = std::int32_t(axes[0].second.size());
    for (std::int32_t i1 = 0; i1 < 2; ++i1) {
        for (std::int32_t i0 = 0; i0 < keys0; ++i0)
            EXPECT_EQ(drawOrders.at(begin + i0 + keys0 * i1), float(100 + i0 + 10 * i1)) << i0 << ", " << i1;
    }
}

TEST_F(Moc3WriterContent, EveryObjectsBindingsMatchItsAxesAndBelongToTheirParameter)
{
    const auto rangeBegins = file.ints(ParameterBindingBeginIndices);
    const auto rangeCounts = file.ints(ParameterBindingCounts);
    // Running sum of the counts so far. Each range must begin exactly there, which rules out gaps
    // and overlaps, and the final sum must equal the number of bindings.
    std::int32_t next = 0;
    for (std::size_t p = 0; p < rangeBegins.size(); ++p) {
        EXPECT_EQ(rangeBegins[p], next) << "the ranges tile the binding table in parameter order";
        next += rangeCounts[p];
    }
    EXPECT_EQ(next, file.count(BindingCount));
    EXPECT_EQ(rangeCounts[2], 0) << "ParamOpen binds nothing";

    // Every object is checked through its own list index, so it does not matter whether objects
    // share a list. Objects without bindings must lead to a list of length zero.
    for (std::size_t i = 0; i < model.parts.size(); ++i)
        EXPECT_EQ(axesOf(file.ints(PartBindingListIndices)[i]), contentsOf(model.parts[i].bindings)) << "part " << i;
    for (std::size_t i = 0; i < model.deformers.size(); ++i)
        EXPECT_EQ(axesOf(file.ints(DeformerBindingListIndices)[i]), contentsOf(model.deformers[i].bindings))
            << "deformer " << i;
    for (std::size_t i = 0; i < model.artMeshes.size(); ++i)
        EXPECT_EQ(axesOf(file.ints(ArtMeshBindingListIndices)[i]), contentsOf(model.artMeshes[i].bindings))
            << "art mesh " << i;
    EXPECT_EQ(axesOf(file.ints(GlueBindingListIndices)[0]), contentsOf(model.glues[0].bindings));
}

TEST_F(Moc3WriterContent, DeformersSplitIntoWarpAndRotationTables)
{
    // Warps have type 0 and rotations type 1, and the specific index counts within the object's
    // own kind: WarpBody is deformer 2 but warp 1.
    EXPECT_EQ(file.ints(DeformerTypes), (std::vector<std::int32_t>{0, 1, 0}));
    EXPECT_EQ(file.ints(DeformerSpecificIndices), (std::vector<std::int32_t>{0, 0, 1}));
    EXPECT_EQ(file.ints(WarpBindingListIndices), (std::vector<std::int32_t>{file.ints(DeformerBindingListIndices)[0],
                                                                            file.ints(DeformerBindingListIndices)[2]}));
    EXPECT_EQ(file.ints(RotationBindingListIndices),
              (std::vector<std::int32_t>{file.ints(DeformerBindingListIndices)[1]}));

    // Leads from a warp's number in the file to its deformer in the model, where both kinds share
    // one vector.
    const std::size_t warpDeformers[] = {0, 2};
    const auto positions = file.floats(KeyformPositions);
    for (std::size_t w = 0; w < 2; ++w) {
        const auto& warp = std::get<Moc3Writer::WarpDeformer>(model.deformers[warpDeformers[w]].shape);
        const std::int32_t begin = file.ints(WarpKeyformBeginIndices)[w];
        for (std::size_t k = 0; k < warp.keyforms.size(); ++k) {
            const std::int32_t keyform = begin + std::int32_t(k);
            EXPECT_EQ(file.floats(WarpKeyformOpacities).at(keyform), warp.keyforms[k].opacity);
            const std::int32_t first = file.ints(WarpKeyformPositionBeginIndices).at(keyform);
            // The begin index counts floats, so a grid of six vertices takes twelve values from
            // there.
            EXPECT_EQ(run(positions, first, file.ints(WarpVertexCounts)[w] * 2), flatten(warp.keyforms[k].grid))
                << "warp " << w << " keyform " << k;
        }
    }

    // The sample has a single rotation, so its two keyforms fill the rotation sections and these
    // can be compared whole.
    const auto& rotation = std::get<Moc3Writer::RotationDeformer>(model.deformers[1].shape);
    EXPECT_EQ(file.floats(RotationBaseAngles), (std::vector<float>{15}));
    EXPECT_EQ(file.floats(RotationKeyformAngles), (std::vector<float>{-10, 10}));
    EXPECT_EQ(file.floats(RotationKeyformOriginYs), (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(file.floats(RotationKeyformScales), (std::vector<float>{1, 2}));
    EXPECT_EQ(file.ints(RotationKeyformReflectXFlags), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(file.ints(RotationKeyformReflectYFlags), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(file.floats(RotationKeyformOpacities)[1], rotation.keyforms[1].opacity);
}

TEST_F(Moc3WriterContent, ArtMeshesPointIntoThePools)
{
    const auto uvs = file.floats(Uvs);
    const auto triangles = file.u16s(PositionIndices);
    const auto masks = file.ints(DrawableMasks);
    // This pool also holds the warps' grids, so a mesh's positions can be found only through the
    // begin index of each keyform.
    const auto positions = file.floats(KeyformPositions);
    for (std::size_t i = 0; i < model.artMeshes.size(); ++i) {
        SCOPED_TRACE("art mesh " + std::to_string(i));
        const Moc3Writer::ArtMesh& mesh = model.artMeshes[i];
        const std::int32_t vertices = file.ints(ArtMeshVertexCounts)[i];
        EXPECT_EQ(vertices, std::int32_t(mesh.uvs.size()));
        // UV ranges count floats: MeshEye's four vertices take eight. Triangle ranges below count
        // single indices, six for its two triangles.
        EXPECT_EQ(run(uvs, file.ints(ArtMeshUvBeginIndices)[i], 2 * vertices), flatten(mesh.uvs));
        EXPECT_EQ(run(triangles, file.ints(ArtMeshIndexBeginIndices)[i], file.ints(ArtMeshIndexCounts)[i]),
                  mesh.triangleIndices);
        EXPECT_EQ(run(masks, file.ints(ArtMeshMaskBeginIndices)[i], file.ints(ArtMeshMaskCounts)[i]), mesh.masks);
        EXPECT_EQ(file.u8s(ArtMeshConstantFlags)[i], mesh.constantFlags);
        for (std::size_t k = 0; k < mesh.keyforms.size(); ++k) {
            const std::int32_t keyform = file.ints(ArtMeshKeyformBeginIndices)[i] + std::int32_t(k);
            EXPECT_EQ(file.floats(ArtMeshKeyformOpacities).at(keyform), mesh.keyforms[k].opacity);
            EXPECT_EQ(file.floats(ArtMeshKeyformDrawOrders).at(keyform), mesh.keyforms[k].drawOrder);
            const std::int32_t first = file.ints(ArtMeshKeyformPositionBeginIndices).at(keyform);
            EXPECT_EQ(run(positions, first, 2 * vertices), flatten(mesh.keyforms[k].positions)) << "keyform " << k;
        }
    }
}

TEST_F(Moc3WriterContent, GluePairsAlternateMeshAAndB)
{
    // Counts are entries, not pairs: two pairs make four. The pair {3, 0, 0.25, 0.75} becomes
    // vertex 3 with weight 0.25 for mesh A, then vertex 0 with weight 0.75 for mesh B.
    EXPECT_EQ(file.ints(GlueInfoBeginIndices), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(file.ints(GlueInfoCounts), (std::vector<std::int32_t>{4}));
    EXPECT_EQ(file.floats(GlueInfoWeights), (std::vector<float>{0.25f, 0.75f, 1, 0}));
    EXPECT_EQ(file.u16s(GlueInfoPositionIndices), (std::vector<std::uint16_t>{3, 0, 2, 1}));
    EXPECT_EQ(file.floats(GlueKeyformIntensities), (std::vector<float>{0, 1}));
}

TEST_F(Moc3WriterContent, DrawOrderGroupsCountTheirWholeSubtree)
{
    // Totals count the art meshes in a group and in the groups below it, while part entries add
    // nothing themselves. Group 2 has one mesh, group 1 has one more and so 2, and group 0 reaches
    // 3.
    EXPECT_EQ(file.ints(DrawOrderGroupObjectBeginIndices), (std::vector<std::int32_t>{0, 2, 4}));
    EXPECT_EQ(file.ints(DrawOrderGroupObjectCounts), (std::vector<std::int32_t>{2, 2, 1}));
    EXPECT_EQ(file.ints(DrawOrderGroupTotalObjectCounts), (std::vector<std::int32_t>{3, 2, 1}));
    EXPECT_EQ(file.ints(DrawOrderGroupObjectTypes), (std::vector<std::int32_t>{0, 1, 0, 1, 0}));
    EXPECT_EQ(file.ints(DrawOrderGroupObjectIndices), (std::vector<std::int32_t>{0, 1, 2, 2, 1}));
    // Art mesh entries have no group below them and hold -1; part entries hold the index of their
    // nested group.
    EXPECT_EQ(file.ints(DrawOrderGroupObjectGroupIndices), (std::vector<std::int32_t>{-1, 1, -1, 2, -1}));
}

TEST_F(Moc3WriterContent, CanvasRecordHoldsFiveFloatsAndTheFlags)
{
    const auto offset = std::size_t(file.offset(Canvas));
    std::vector<std::uint32_t> fields;
    for (std::size_t f = 0; f < CanvasFloatCount; ++f)
        fields.push_back(file.word(offset + 4 * f));
    // The reader returns raw words, so the expected floats are turned into their bit patterns.
    // Copying the bytes does this without converting the value.
    const auto bitsOf = [](float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        return bits;
    };
    EXPECT_EQ(fields,
              (std::vector<std::uint32_t>{bitsOf(2048), bitsOf(1024), bitsOf(900), bitsOf(2048), bitsOf(1800)}));
    // Five floats of 4 bytes end at byte 20, where the flags byte follows.
    EXPECT_EQ(bytes.at(offset + 20), canvasKeepsCoordinatesFlag);
}

// Plain per-object fields, including those the core never reads.
TEST_F(Moc3WriterContent, PerObjectFieldsLandInTheirSections)
{
    // Each row lists one value per object, in the model's order. For the parts' keyform counts
    // that is 2 for two keys, 3 * 2 = 6 for two axes, and 1 for a part without bindings. Flags are
    // read as whole ints of 0 or 1, and -1 marks a missing parent.
    const std::pair<Section, std::vector<std::int32_t>> expected[] = {
        {PartKeyformCounts, {2, 6, 1}},
        {PartVisibleFlags, {1, 1, 0}},
        {PartEnabledFlags, {1, 1, 1}},
        {PartParentPartIndices, {-1, 0, 1}},
        {DeformerVisibleFlags, {1, 1, 1}},
        {DeformerEnabledFlags, {1, 1, 0}},
        {DeformerParentPartIndices, {1, 1, 2}},
        {DeformerParentDeformerIndices, {-1, 0, 1}},
        {WarpKeyformCounts, {2, 1}},
        {WarpVertexCounts, {6, 6}},
        {WarpRows, {1, 2}},
        {WarpColumns, {2, 1}},
        {WarpQuadFlags, {1, 0}},
        {RotationKeyformCounts, {2}},
        {ArtMeshKeyformCounts, {2, 1, 1}},
        {ArtMeshVisibleFlags, {1, 1, 1}},
        {ArtMeshEnabledFlags, {1, 0, 1}},
        {ArtMeshParentPartIndices, {1, 2, -1}},
        {ArtMeshParentDeformerIndices, {1, 2, -1}},
        {ArtMeshTextureIndices, {0, 1, 0}},
        {ParameterRepeatFlags, {0, 0, 0, 1}},
        {ParameterDecimalPlaces, {3, 2, 1, 0}},
        {GlueKeyformCounts, {2}},
        {GlueArtMeshIndicesA, {0}},
        {GlueArtMeshIndicesB, {1}},
        {DrawOrderGroupMinimumDrawOrders, {0, 0, 0}},
        {DrawOrderGroupMaximumDrawOrders, {1000, 1000, 1000}},
    };
    for (const auto& [section, values] : expected)
        EXPECT_EQ(file.ints(section), values) << "section " << section;
    // Float sections stay out of the table above, which reads each of its sections as ints.
    EXPECT_EQ(file.floats(ParameterMinimumValues), (std::vector<float>{-30, -30, 0, 0}));
    EXPECT_EQ(file.floats(ParameterMaximumValues), (std::vector<float>{30, 30, 1, 360}));
    EXPECT_EQ(file.floats(ParameterDefaultValues), (std::vector<float>{0, 5, 1, 0}));
}

} // namespace
} // namespace Moc3WriterTest
