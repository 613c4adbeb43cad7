// Generated models go through the moc3 writer and the core, have the sizes their
// presets promise, and move when their parameters move.

#include <model_generator/model_generator.h>

#include <mirell_core/mirell_core.h>
#include <moc3_writer/aligned_buffer.h>
#include <moc3_writer/moc3_writer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace Pelora::Mirell::Core;
using ModelGenerator::Preset;

std::string& loggedLines()
{
    static std::string lines;
    return lines;
}

void collectLine(const char* message)
{
    loggedLines() += message;
}

// A description written, revived and instantiated; what the core logged on the way
// explains a refusal.
class CoreModel
{
public:
    explicit CoreModel(const Moc3Writer::Model& description)
        : m_file(Moc3Writer::writeMoc3(description))
    {
        loggedLines().clear();
        mrlSetLogSink(collectLine);
        m_moc = mrlReviveMocInPlace(m_file.data(), unsigned(m_file.size()));
        if (m_moc) {
            // An aligned buffer serves as the instance block: 64-byte alignment covers the 16 needed.
            const unsigned size = mrlGetSizeofModel(m_moc);
            m_block = std::make_unique<Moc3Writer::AlignedBuffer>(Moc3Writer::FileBytes(size));
            m_model = mrlInitializeModelInPlace(m_moc, m_block->data(), size);
        }
        mrlSetLogSink(nullptr);
    }

    mrlModel* model() const { return m_model; }
    const std::string& log() const { return loggedLines(); }

    // Every vertex position of every drawable, one float after the other.
    std::vector<float> positions() const
    {
        std::vector<float> all;
        const mrlXY* const* drawables = mrlGetDrawableVertexPositions(m_model);
        for (int d = 0; d < mrlGetDrawableCount(m_model); ++d) {
            for (int v = 0; v < mrlGetDrawableVertexCounts(m_model)[d]; ++v) {
                all.push_back(drawables[d][v].X);
                all.push_back(drawables[d][v].Y);
            }
        }
        return all;
    }

private:
    Moc3Writer::AlignedBuffer m_file;
    const mrlMoc* m_moc = nullptr;
    std::unique_ptr<Moc3Writer::AlignedBuffer> m_block;
    mrlModel* m_model = nullptr;
};

struct PresetCase
{
    Preset preset;
    int drawables;
    int vertices;
    int warps;
    int rotations;
    int parameters;
};

std::string caseName(const testing::TestParamInfo<PresetCase>& info)
{
    return ModelGenerator::presetName(info.param.preset);
}

class GeneratedPreset : public testing::TestWithParam<PresetCase>
{
protected:
    const Moc3Writer::Model description =
        ModelGenerator::generateModel(ModelGenerator::presetParameters(GetParam().preset));
    const CoreModel core{description};
};

template <typename Shape>
int countOf(const Moc3Writer::Model& model)
{
    int count = 0;
    for (const Moc3Writer::Deformer& deformer : model.deformers)
        count += std::holds_alternative<Shape>(deformer.shape) ? 1 : 0;
    return count;
}

// Levels below the canvas: 1 for a deformer without a parent.
int depthOf(const Moc3Writer::Model& model, int deformer)
{
    int depth = 0;
    for (; deformer >= 0; deformer = model.deformers[std::size_t(deformer)].parentDeformer)
        ++depth;
    return depth;
}

TEST_P(GeneratedPreset, InitialisesInTheCoreWithTheRequestedCounts)
{
    ASSERT_NE(core.model(), nullptr) << core.log();
    EXPECT_EQ(core.log().find("[E]"), std::string::npos) << core.log();

    const PresetCase& expected = GetParam();
    mrlModel* model = core.model();
    ASSERT_EQ(mrlGetDrawableCount(model), expected.drawables);
    const int* vertexCounts = mrlGetDrawableVertexCounts(model);
    EXPECT_EQ(std::accumulate(vertexCounts, vertexCounts + expected.drawables, 0), expected.vertices);
    EXPECT_EQ(mrlGetParameterCount(model), expected.parameters);
    EXPECT_EQ(countOf<Moc3Writer::WarpDeformer>(description), expected.warps);
    EXPECT_EQ(countOf<Moc3Writer::RotationDeformer>(description), expected.rotations);
    for (const Moc3Writer::Deformer& deformer : description.deformers) {
        if (const auto* warp = std::get_if<Moc3Writer::WarpDeformer>(&deformer.shape)) {
            EXPECT_EQ(warp->rows, 5) << deformer.id;
            EXPECT_EQ(warp->columns, 5) << deformer.id;
            EXPECT_EQ(deformer.bindings.size(), 2u) << deformer.id;
        }
    }
    for (const Moc3Writer::ArtMesh& mesh : description.artMeshes) {
        EXPECT_GE(mesh.bindings.size(), 1u) << mesh.id;
        EXPECT_LE(mesh.bindings.size(), 2u) << mesh.id;
        EXPECT_NE(mesh.parentDeformer, -1) << mesh.id;
        EXPECT_FALSE(mesh.triangleIndices.empty()) << mesh.id;
    }
    const int* indexCounts = mrlGetDrawableIndexCounts(model);
    EXPECT_TRUE(std::all_of(indexCounts, indexCounts + expected.drawables, [](int count) { return count > 0; }));
}

TEST_P(GeneratedPreset, NestsDeformersPartsAndDrawOrderGroups)
{
    const Moc3Writer::Model& model = description;
    // Deformer chains three deep, with each kind found under each kind.
    int deepest = 0;
    bool warpUnderRotation = false;
    bool rotationUnderWarp = false;
    for (int d = 0; d < int(model.deformers.size()); ++d) {
        deepest = std::max(deepest, depthOf(model, d));
        const int parent = model.deformers[std::size_t(d)].parentDeformer;
        if (parent < 0)
            continue;
        const bool isWarp = std::holds_alternative<Moc3Writer::WarpDeformer>(model.deformers[std::size_t(d)].shape);
        const bool parentIsWarp =
            std::holds_alternative<Moc3Writer::WarpDeformer>(model.deformers[std::size_t(parent)].shape);
        warpUnderRotation |= isWarp && !parentIsWarp;
        rotationUnderWarp |= !isWarp && parentIsWarp;
    }
    EXPECT_EQ(deepest, 3);
    EXPECT_TRUE(warpUnderRotation);
    EXPECT_TRUE(rotationUnderWarp);

    bool partUnderNonRootPart = false;
    for (const Moc3Writer::Part& part : model.parts)
        partUnderNonRootPart |= part.parentPart > 0;
    EXPECT_TRUE(partUnderNonRootPart);

    // A group opened by a part that itself sits in a nested group.
    bool nestedGroupInsideNestedGroup = false;
    for (std::size_t g = 1; g < model.drawOrderGroups.size(); ++g) {
        for (const Moc3Writer::DrawOrderObject& object : model.drawOrderGroups[g].objects)
            nestedGroupInsideNestedGroup |= object.kind == Moc3Writer::DrawOrderObject::Kind::Part;
    }
    EXPECT_TRUE(nestedGroupInsideNestedGroup);
}

// Under a warp, vertices lie in its unit square for the most part; a few lie outside
// so that the border bands of the warp transform are exercised too.
TEST_P(GeneratedPreset, KeepsMostWarpedVerticesInsideTheUnitSquare)
{
    long long inside = 0;
    long long outside = 0;
    for (const Moc3Writer::ArtMesh& mesh : description.artMeshes) {
        const Moc3Writer::Deformer& parent = description.deformers[std::size_t(mesh.parentDeformer)];
        if (!std::holds_alternative<Moc3Writer::WarpDeformer>(parent.shape))
            continue;
        for (const Moc3Writer::ArtMeshKeyform& keyform : mesh.keyforms) {
            for (const Moc3Writer::Point& point : keyform.positions) {
                const bool within = point.x >= 0 && point.x < 1 && point.y >= 0 && point.y < 1;
                (within ? inside : outside) += 1;
            }
        }
    }
    const double outsideShare = double(outside) / double(inside + outside);
    EXPECT_GT(outsideShare, 0.001);
    EXPECT_LT(outsideShare, 0.1);
}

// Each parameter on its own, at either end of its range, moves some vertex.
TEST_P(GeneratedPreset, EveryParameterMovesGeometry)
{
    ASSERT_NE(core.model(), nullptr) << core.log();
    mrlModel* model = core.model();
    float* values = mrlGetParameterValues(model);
    const float* defaults = mrlGetParameterDefaultValues(model);
    const float* minima = mrlGetParameterMinimumValues(model);
    const float* maxima = mrlGetParameterMaximumValues(model);
    const std::vector<float> rest = core.positions();
    for (int p = 0; p < mrlGetParameterCount(model); ++p) {
        for (float end : {minima[p], maxima[p]}) {
            if (end == defaults[p])
                continue;
            values[p] = end;
            mrlUpdateModel(model);
            const std::vector<float> moved = core.positions();
            EXPECT_NE(moved, rest) << mrlGetParameterIds(model)[p] << " at " << end;
            EXPECT_TRUE(std::all_of(moved.begin(), moved.end(), [](float value) { return std::isfinite(value); }));
        }
        values[p] = defaults[p];
    }
    mrlUpdateModel(model);
    EXPECT_EQ(core.positions(), rest);
}

INSTANTIATE_TEST_SUITE_P(Presets, GeneratedPreset,
                         testing::Values(PresetCase{Preset::Small, 20, 1000, 4, 2, 8},
                                         PresetCase{Preset::Typical, 150, 15000, 40, 30, 40},
                                         PresetCase{Preset::Large, 1000, 150000, 260, 200, 120}),
                         caseName);

TEST(ModelGenerator, GivesTheSameFileForTheSameSeedAndAnotherForAnotherSeed)
{
    const auto fileFor = [](std::uint32_t seed) {
        return Moc3Writer::writeMoc3(
            ModelGenerator::generateModel(ModelGenerator::presetParameters(Preset::Typical, seed)));
    };
    EXPECT_EQ(fileFor(7), fileFor(7));
    EXPECT_NE(fileFor(7), fileFor(8));
}

TEST(ModelGenerator, RefusesCountsThatMakeNoModel)
{
    struct Refusal
    {
        const char* field;
        void (*spoil)(ModelGenerator::GeneratorParameters&);
    };
    const Refusal refusals[] = {
        {"parameters", [](auto& counts) { counts.parameters = 1; }},
        {"warpBindings", [](auto& counts) { counts.warpBindings = counts.parameters + 1; }},
        {"parts", [](auto& counts) { counts.parts = 0; }},
        {"totalVertices", [](auto& counts) { counts.totalVertices = 3 * counts.artMeshes - 1; }},
        {"totalVertices",
         [](auto& counts) {
             counts.totalVertices = 70000;
             counts.artMeshes = 1;
         }},
        {"vertexSpread", [](auto& counts) { counts.vertexSpread = 1.0f; }},
        {"artMeshes (for glue)",
         [](auto& counts) {
             counts.artMeshes = 1;
             counts.totalVertices = 50;
         }},
    };
    for (const Refusal& refusal : refusals) {
        ModelGenerator::GeneratorParameters counts = ModelGenerator::presetParameters(Preset::Small);
        refusal.spoil(counts);
        try {
            ModelGenerator::generateModel(counts);
            ADD_FAILURE() << refusal.field << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(refusal.field), std::string::npos) << error.what();
        }
    }
}

} // namespace
