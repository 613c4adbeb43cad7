// Reviving moc3 files: byte orders, versions, the canvas convention, and refusing
// files that are malformed.

#include "core_test_support.h"
#include "moc3_writer/section_access.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace CoreTest;

namespace {

// Shared opening of the log line for a refused file. MalformedFilesAreRefused compares just this
// part, so the wording after the colon can differ from case to case. The refusals for a newer
// version and for a wrong file name have their own texts in the Versions test.
const std::string malformedPrefix = "[MRL] [E]mrlReviveMocInPlace is failed. Malformed moc3 file: ";

// Every output an update produces, for comparing two instances.
struct Outputs
{
    std::vector<float> values;
    std::vector<float> opacities;
    std::vector<int> drawOrders;
    std::vector<int> renderOrders;
    std::vector<unsigned char> flags;
    // X and Y alternate here and in uvs, one drawable after the other, so two instances match only
    // if their drawables come in the same order.
    std::vector<float> positions;
    std::vector<float> uvs;
    std::vector<unsigned short> indices;

    // Floats are compared exactly, without a tolerance. That suits these tests, because two files
    // describing the same model should lead the core through the same arithmetic. A NaN in any
    // float list would make even identical instances unequal.
    bool operator==(const Outputs& other) const
    {
        return values == other.values && opacities == other.opacities && drawOrders == other.drawOrders
               && renderOrders == other.renderOrders && flags == other.flags && positions == other.positions
               && uvs == other.uvs && indices == other.indices;
    }
};

// Copies the arrays out of the model's memory, so the result stays as it was when the model is
// updated again. The per-drawable arrays are read with the drawable count as their length, the
// vertices and indices with the counts of their own drawable.
Outputs outputsOf(const LoadedModel& loaded)
{
    const mrlModel* model = loaded.model();
    Outputs out;
    const int drawables = mrlGetDrawableCount(model);
    // The getter takes a non-const model because callers write parameters through the pointer it
    // returns; here the values are only read.
    const float* values = mrlGetParameterValues(const_cast<mrlModel*>(model));
    out.values.assign(values, values + mrlGetParameterCount(model));
    out.opacities.assign(mrlGetDrawableOpacities(model), mrlGetDrawableOpacities(model) + drawables);
    out.drawOrders.assign(mrlGetDrawableDrawOrders(model), mrlGetDrawableDrawOrders(model) + drawables);
    out.renderOrders.assign(mrlGetDrawableRenderOrders(model), mrlGetDrawableRenderOrders(model) + drawables);
    out.flags.assign(mrlGetDrawableDynamicFlags(model), mrlGetDrawableDynamicFlags(model) + drawables);
    for (int d = 0; d < drawables; ++d) {
        const int vertices = mrlGetDrawableVertexCounts(model)[d];
        for (int v = 0; v < vertices; ++v) {
            out.positions.push_back(mrlGetDrawableVertexPositions(model)[d][v].X);
            out.positions.push_back(mrlGetDrawableVertexPositions(model)[d][v].Y);
            out.uvs.push_back(mrlGetDrawableVertexUvs(model)[d][v].X);
            out.uvs.push_back(mrlGetDrawableVertexUvs(model)[d][v].Y);
        }
        const unsigned short* indices = mrlGetDrawableIndices(model)[d];
        out.indices.insert(out.indices.end(), indices, indices + mrlGetDrawableIndexCounts(model)[d]);
    }
    return out;
}

// Gives a model a fixed pose. Call it on both instances before comparing them, since the
// parameters are part of Outputs too. The update comes last so that the outputs are computed from
// the three new values.
void moveSampleModel(LoadedModel& model)
{
    model.setParameter("Angle", 12.5f);
    model.setParameter("Open", 0.3f);
    model.setParameter("Sway", -0.4f);
    model.update();
}

} // namespace

TEST(MocRevival, BothByteOrdersGiveTheSameModel)
{
    Moc3Writer::Model description = sampleModel();
    LoadedModel little(description);
    description.format.byteOrder = Moc3Writer::ByteOrder::BigEndian;
    const Moc3Writer::FileBytes bigFile = Moc3Writer::writeMoc3(description);
    // Confirms that the file really was written big-endian; otherwise the comparison would pass by
    // setting two little-endian files against each other.
    ASSERT_NE(bigFile[Layout::endianFlagOffset], 0);
    LoadedModel big(bigFile);
    ASSERT_TRUE(little.ok());
    ASSERT_TRUE(big.ok());
    // Revival converts the buffer in place and clears the flag, so the revived bytes describe
    // themselves as little-endian.
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(big.moc())[Layout::endianFlagOffset], 0);

    // Every section but the address-holding ones reads the same after revival.
    const Moc3Writer::FileBytes littleFile = Moc3Writer::writeMoc3(sampleModel());
    // The moc handle is the address of the file buffer itself, which is why the revived bytes can
    // be read through it with file offsets.
    const auto* littleBytes = reinterpret_cast<const std::uint8_t*>(little.moc());
    const auto* bigBytes = reinterpret_cast<const std::uint8_t*>(big.moc());
    // The full table is compared, including the entries past the last section. Equal offsets are
    // also what allows one set of section bounds to serve for both buffers below.
    EXPECT_EQ(std::memcmp(littleBytes + Layout::offsetTableOffset, bigBytes + Layout::offsetTableOffset,
                          4 * Layout::offsetTableEntries),
              0);
    for (int section = 0; section < Layout::SectionCount; ++section) {
        // Runtime sections hold addresses into their own buffer, and the two buffers lie at
        // different places in memory.
        if (Layout::sections[section].kind == Layout::ElementKind::Runtime)
            continue;
        // The bounds come from a freshly written file that has not been revived. A section is
        // taken to run up to the start of the next one, so padding between them is compared as
        // well, and the last one runs to the end of the file.
        const std::int32_t offset = Moc3Writer::sectionOffset(littleFile, Layout::Section(section));
        const std::int32_t next = section + 1 < Layout::SectionCount
                                      ? Moc3Writer::sectionOffset(littleFile, Layout::Section(section + 1))
                                      : std::int32_t(littleFile.size());
        // The clamp to 0 matters because a negative difference converted to std::size_t would
        // become a huge length.
        EXPECT_EQ(std::memcmp(littleBytes + offset, bigBytes + offset, std::size_t(std::max(0, next - offset))), 0)
            << "section " << section;
    }

    // Compared once as loaded and once after moving, so a keyform value swapped wrongly has a
    // chance to show even if it plays no part in the first pose.
    EXPECT_TRUE(outputsOf(little) == outputsOf(big));
    moveSampleModel(little);
    moveSampleModel(big);
    EXPECT_TRUE(outputsOf(little) == outputsOf(big));
}

TEST(MocRevival, CanvasFlagTurnsTrianglesAndUvs)
{
    // With the flag set, indices and uvs come out as written. With it clear, the indices of the
    // triangle are reversed, 0 1 2 becoming 2 1 0, and v becomes 1 - v, so 0.1 turns into 0.9
    // while u stays at 0.25.
    for (const bool keeps : {true, false}) {
        SCOPED_TRACE(keeps ? "flag set" : "flag clear");
        Moc3Writer::Model description = emptyModel();
        description.canvas.flags = keeps ? Layout::canvasKeepsCoordinatesFlag : 0;
        Moc3Writer::ArtMesh triangle = mesh("Triangle", {{{0, 0}, {1, 0}, {0, 1}}});
        triangle.uvs = {{0.25f, 0.1f}, {1, 0}, {0, 1}};
        triangle.triangleIndices = {0, 1, 2};
        // A mesh without indices shows that turning the uvs does not depend on having triangles:
        // its v of 0.2 still becomes 0.8.
        Moc3Writer::ArtMesh pointOnly = mesh("NoTriangles", {{{0, 0}}});
        pointOnly.uvs = {{0.5f, 0.2f}};
        description.artMeshes = {triangle, pointOnly};
        addRootGroup(description);
        LoadedModel model(description);
        ASSERT_TRUE(model.ok());

        const unsigned short* indices = mrlGetDrawableIndices(model.model())[0];
        EXPECT_EQ(std::vector<unsigned short>(indices, indices + 3),
                  keeps ? (std::vector<unsigned short>{0, 1, 2}) : (std::vector<unsigned short>{2, 1, 0}));
        const mrlXY* uvs = mrlGetDrawableVertexUvs(model.model())[0];
        EXPECT_EQ(uvs[0].X, 0.25f);
        // 1 - 0.1f is rounded, hence the comparison with a tolerance; u is not computed, so it is
        // compared exactly above.
        EXPECT_FLOAT_EQ(uvs[0].Y, keeps ? 0.1f : 0.9f);
        EXPECT_FLOAT_EQ(mrlGetDrawableVertexUvs(model.model())[1][0].Y, keeps ? 0.2f : 0.8f);
    }
}

TEST(MocRevival, Versions)
{
    LogCapture capture;
    for (const int version : {0, 1, 2, 3}) {
        SCOPED_TRACE(version);
        Moc3Writer::Model description = sampleModel();
        description.format.version = version;
        LoadedModel model(description);
        ASSERT_TRUE(model.ok());
        // The size passed is 0, so for a revived moc the version has to be found without relying
        // on the size.
        EXPECT_EQ(mrlGetMocVersion(model.moc(), 0), unsigned(version));
    }

    Moc3Writer::FileBytes newer = fileOf(sampleModel());
    // Only the version byte changes, so the contents are still those of a valid file and the
    // number 4 alone causes the refusal.
    newer[Layout::versionOffset] = 4;
    Moc3Writer::AlignedBuffer buffer(newer);
    // Drops whatever was logged earlier, because the whole list of captured lines is compared
    // next.
    capture.clear();
    EXPECT_EQ(mrlReviveMocInPlace(buffer.data(), unsigned(buffer.size())), nullptr);
    // The text is matched in full, including its spelling and the closing line break, so rewording
    // the message in the core breaks this test.
    EXPECT_EQ(capture.lines(),
              std::vector<std::string>{"[MRL] [E]mrlReviveMocInPlace is failed. The Core unsupport later than moc3 "
                                       "ver:[3]. This moc3 ver is [4].\n"});
    // The version can still be asked of a refused file, which lets a caller report what it was
    // given.
    EXPECT_EQ(mrlGetMocVersion(buffer.data(), unsigned(buffer.size())), 4u);
    EXPECT_EQ(std::memcmp(buffer.data(), newer.data(), newer.size()), 0); // left as it was

    Moc3Writer::FileBytes unnamed = fileOf(sampleModel());
    // Spoils the first byte of the file. This is reported with a text of its own, not with the
    // malformed prefix, and the two spaces in the expected text are part of the match.
    unnamed[0] = 'X';
    Moc3Writer::AlignedBuffer unnamedBuffer(unnamed);
    capture.clear();
    EXPECT_EQ(mrlReviveMocInPlace(unnamedBuffer.data(), unsigned(unnamedBuffer.size())), nullptr);
    EXPECT_EQ(capture.lines(),
              std::vector<std::string>{"[MRL] [E]mrlReviveMocInPlace is failed. Corrupted  moc3 file.\n"});
}

TEST(MocRevival, AddressTableHoldsEverySectionInEveryVersion)
{
    // The table has an entry for each of the 102 sections whatever the version; only
    // what a section holds depends on it.
    for (const int version : {0, 1, 2, 3}) {
        SCOPED_TRACE(version);
        Moc3Writer::Model description = sampleModel();
        description.format.version = version;
        const Moc3Writer::FileBytes file = Moc3Writer::writeMoc3(description);
        Moc3Writer::AlignedBuffer buffer(file);
        // The buffer is revived in place while file keeps the original bytes, from which the
        // expected offsets are read below.
        ASSERT_NE(mrlReviveMocInPlace(buffer.data(), unsigned(buffer.size())), nullptr);
        const auto* start = static_cast<const std::uint8_t*>(buffer.data());
        for (int section = 0; section < Layout::SectionCount; ++section) {
            SCOPED_TRACE(section);
            void* entry = nullptr;
            // Entries are as wide as a native pointer, unlike the 4-byte entries of the offset
            // table. Copying the bytes avoids reading a pointer object through a byte buffer.
            std::memcpy(&entry, start + Layout::addressTableOffset + sizeof entry * section, sizeof entry);
            EXPECT_EQ(entry, start + Moc3Writer::sectionOffset(file, Layout::Section(section)));
        }
    }
}

TEST(MocRevival, VersionOneHasNoQuadFlags)
{
    // The quad flag of the description cannot reach a version 1 file, and whatever
    // its offset table entry 101 points at is ignored.
    Moc3Writer::Model description = emptyModel();
    Moc3Writer::WarpDeformer shape;
    shape.quadInterpolation = true;
    // The corners form a single cell that is not a parallelogram. On a parallelogram both
    // interpolations would agree and the test could not tell them apart.
    shape.keyforms.push_back({1.0f, {{0, 0}, {10, 0}, {0, 10}, {20, 20}}});
    description.deformers.push_back({"Warp", -1, -1, true, {}, shape});
    Moc3Writer::ArtMesh probe = mesh("Probe", {{{0.75f, 0.75f}}});
    probe.parentDeformer = 0;
    description.artMeshes.push_back(probe);
    addRootGroup(description);

    LoadedModel quad(description);
    ASSERT_TRUE(quad.ok());
    // Bilinear at (0.75, 0.75): the corner with X 10 weighs 0.75 * 0.25 and the one with X 20
    // weighs 0.75 * 0.75, so 1.875 + 11.25 = 13.125.
    EXPECT_FLOAT_EQ(quad.positions(0)[0].X, 13.125f);

    description.format.version = 1;
    Moc3Writer::FileBytes file = Moc3Writer::writeMoc3(description);
    // Points the quad flag entry at the row count, which is not zero. If the core read it as a
    // flag, the warp would turn bilinear and give 13.125 again.
    Moc3Writer::setSectionOffset(file, Layout::WarpQuadFlags, Moc3Writer::sectionOffset(file, Layout::WarpRows));
    LoadedModel triangles(file);
    ASSERT_TRUE(triangles.ok());
    // The point lies in the triangle of the corners with X 10, 0 and 20. Starting from 20, it
    // moves a quarter of the way towards each of the others: 20 - 0.25 * 20 - 0.25 * 10 = 12.5.
    EXPECT_FLOAT_EQ(triangles.positions(0)[0].X, 12.5f);
}

TEST(MocRevival, ReservedPartsAreIgnored)
{
    Moc3Writer::FileBytes file = fileOf(sampleModel());
    // The first six bytes are left alone, and the rest up to byte 63 gets values that are not zero
    // and differ from each other.
    for (std::size_t byte = 6; byte < 64; ++byte)
        file[byte] = std::uint8_t(0xA5 + byte);
    // Table entries past the last section become 0x7F7F7F7F, an offset far beyond the file that
    // would be refused in an entry that counts.
    for (int entry = Layout::SectionCount; entry < Layout::offsetTableEntries; ++entry)
        std::memset(file.data() + Layout::offsetTableOffset + 4 * entry, 0x7F, 4);
    // A negative number in a used count makes the file malformed, so loading succeeds only if
    // these entries are not checked.
    for (int entry = Layout::UsedCountEntries; entry < Layout::countRecordEntries; ++entry)
        Moc3Writer::setElement<std::int32_t>(file, Layout::Counts, std::size_t(entry), -12345);
    LoadedModel patched(file);
    LoadedModel plain(sampleModel());
    ASSERT_TRUE(patched.ok());
    EXPECT_TRUE(outputsOf(patched) == outputsOf(plain));
}

namespace {

// One way to spoil a valid file. The patch edits the written bytes before they are revived, and
// the name appears in the trace of a failure.
struct Malformation
{
    const char* name;
    std::function<void(Moc3Writer::FileBytes&)> patch;
};

// Makes a patch that overwrites one element of a section. The arguments are captured by value
// because the patch runs after this function has returned. Callers name T explicitly, since a
// plain literal would be deduced as int even for the 16-bit index sections.
template <typename T>
std::function<void(Moc3Writer::FileBytes&)> setTo(Layout::Section section, std::size_t index, T value)
{
    return [=](Moc3Writer::FileBytes& file) { Moc3Writer::setElement<T>(file, section, index, value); };
}

} // namespace

TEST(MocRevival, MalformedFilesAreRefused)
{
    using namespace Layout;
    // Each case makes one kind of change to the sample model's file. The indices and values depend
    // on that model's table sizes, so a change to sampleModel() can turn a bad value into a valid
    // one and calls for going through this list again.
    const std::vector<Malformation> cases = {
        {"file shorter than its tables", [](auto& file) { file.resize(1024); }},
        {"section below the tables", [](auto& file) { Moc3Writer::setSectionOffset(file, Keys, 1400); }},
        {"section beyond the file",
         [](auto& file) { Moc3Writer::setSectionOffset(file, Keys, std::int32_t(file.size()) - 4); }},
        {"count record beyond the file", [](auto& file) { Moc3Writer::setSectionOffset(file, Counts, 1 << 30); }},
        {"misaligned section",
         [](auto& file) { Moc3Writer::setSectionOffset(file, Keys, Moc3Writer::sectionOffset(file, Keys) + 2); }},
        {"overlapping sections",
         [](auto& file) {
             // Both sections now start at the same place. The offset is a real section start
             // inside the file, so the fault lies in the overlap and not in the offset's range.
             Moc3Writer::setSectionOffset(file, PartVisibleFlags, Moc3Writer::sectionOffset(file, PartEnabledFlags));
         }},
        {"negative count", setTo<std::int32_t>(Counts, GlueKeyformCount, -1)},
        {"count larger than its section", setTo<std::int32_t>(Counts, KeyCount, 1 << 20)},
        {"id without its terminator",
         [](auto& file) {
             // Fills the full width of the first part id, leaving no zero byte to end the string.
             for (std::size_t i = 0; i < idSize; ++i)
                 file[std::size_t(Moc3Writer::sectionOffset(file, PartIds)) + i] = 'x';
         }},
        {"part is its own parent", setTo<std::int32_t>(PartParentPartIndices, 1, 1)},
        {"part parent beyond the table", setTo<std::int32_t>(PartParentPartIndices, 1, 7)},
        {"binding list beyond the table", setTo<std::int32_t>(PartBindingListIndices, 0, 99)},
        {"keyforms beyond their table", setTo<std::int32_t>(PartKeyformBeginIndices, 1, 2)},
        {"parameter bindings beyond the table", setTo<std::int32_t>(ParameterBindingCounts, 0, 50)},
        {"binding keys beyond the pool", setTo<std::int32_t>(BindingKeyBeginIndices, 0, 1000)},
        {"binding index beyond the table", setTo<std::int32_t>(BindingIndexPool, 0, 40)},
        {"binding list too long", setTo<std::int32_t>(BindingListCounts, 0, 31)},
        {"deformer parent after the deformer", setTo<std::int32_t>(DeformerParentDeformerIndices, 0, 1)},
        {"warp index beyond its table", setTo<std::int32_t>(DeformerSpecificIndices, 0, 3)},
        {"warp rows do not match its grid", setTo<std::int32_t>(WarpRows, 0, 3)},
        {"warp grid beyond the keyform positions", setTo<std::int32_t>(WarpKeyformPositionBeginIndices, 2, 1 << 20)},
        {"mesh vertices beyond the keyform positions", setTo<std::int32_t>(ArtMeshVertexCounts, 2, 400)},
        {"mesh deformer beyond the table", setTo<std::int32_t>(ArtMeshParentDeformerIndices, 0, 2)},
        {"triangle vertex beyond the mesh", setTo<std::uint16_t>(PositionIndices, 4, 9)},
        {"index count not a multiple of three", setTo<std::int32_t>(ArtMeshIndexCounts, 0, 5)},
        {"mask names no mesh", setTo<std::int32_t>(DrawableMasks, 0, 3)},
        {"uvs beyond the pool", setTo<std::int32_t>(ArtMeshUvBeginIndices, 2, 1000)},
        {"group object of unknown type", setTo<std::int32_t>(DrawOrderGroupObjectTypes, 1, 2)},
        {"nested group before its own", setTo<std::int32_t>(DrawOrderGroupObjectGroupIndices, 0, 0)},
        {"total object count that does not add up", setTo<std::int32_t>(DrawOrderGroupTotalObjectCounts, 0, 2)},
        {"group range upside down", setTo<std::int32_t>(DrawOrderGroupMinimumDrawOrders, 0, 2000)},
        {"glue vertex beyond its mesh", setTo<std::uint16_t>(GlueInfoPositionIndices, 1, 3)},
        {"glue mesh beyond the table", setTo<std::int32_t>(GlueArtMeshIndicesB, 0, 3)},
        {"odd glue info count", setTo<std::int32_t>(GlueInfoCounts, 0, 1)},
    };
    for (const Malformation& c : cases) {
        // Both byte orders are tried, because a big-endian file must be refused for the same
        // faults although its numbers need swapping before they can be checked.
        for (const auto byteOrder : {Moc3Writer::ByteOrder::LittleEndian, Moc3Writer::ByteOrder::BigEndian}) {
            SCOPED_TRACE(std::string(c.name) + (byteOrder == Moc3Writer::ByteOrder::BigEndian ? ", big" : ", little"));
            Moc3Writer::Model description = sampleModel();
            description.format.byteOrder = byteOrder;
            Moc3Writer::FileBytes file = fileOf(description);
            c.patch(file);
            // Must exist before the model is loaded, as the refusal is logged during loading. A
            // new capture for each round keeps the count of lines at one.
            LogCapture capture;
            LoadedModel model(file);
            EXPECT_EQ(model.moc(), nullptr);
            // Stops the test here if the count is wrong, since the next line reads the first
            // element.
            ASSERT_EQ(capture.lines().size(), 1u);
            // Searching backwards from position 0 can only match at the very start, so this asks
            // whether the line begins with the prefix.
            EXPECT_EQ(capture.lines()[0].rfind(malformedPrefix, 0), 0u) << capture.lines()[0];
        }
    }
}
