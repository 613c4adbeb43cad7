// The vector paths of the point loops (keyform blend and warp transform) against the
// scalar path: every output position must be the same bit for bit, for each count of
// combinations, for vertex counts that leave every kind of tail, and for points
// inside, near and far outside a warp's square.

#include "core_test_support.h"
#include "forced_vector_path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

using namespace CoreTest;
using Moc3Writer::Point;

namespace Pelora::Mirell::Core {

// Names the paths in test names and messages.
void PrintTo(VectorPath path, std::ostream* out)
{
    *out << (path == VectorPath::Scalar ? "Scalar" : path == VectorPath::Sse2 ? "Sse2" : "Avx2");
}

} // namespace Pelora::Mirell::Core

namespace {

const char* const parameterIds[] = {"A", "B", "C", "D"};

// Deterministic scatter: most points inside the unit square, some beyond it.
class PointScatter
{
public:
    float next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return float(m_state >> 8) / float(1u << 24);
    }

    Point point()
    {
        if (next() < 0.95f)
            return {next(), next()};
        return {next() * 7.0f - 3.0f, next() * 7.0f - 3.0f}; // near band and far
    }

private:
    std::uint32_t m_state = 12345u;
};

Moc3Writer::BindingList firstBindings(int count)
{
    Moc3Writer::BindingList bindings;
    for (int b = 0; b < count; ++b)
        bindings.push_back({parameterIds[b], {0, 1}});
    return bindings;
}

std::vector<Point> bentGrid(int rows, int columns, float lean)
{
    std::vector<Point> grid;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column)
            grid.push_back({column * 0.3f + lean * float(row * row) * 0.01f, row * 0.25f + lean * 0.02f * column});
    }
    return grid;
}

Moc3Writer::Deformer warpDeformer(const std::string& id, int parentDeformer, bool quad, int bindingCount)
{
    Moc3Writer::WarpDeformer shape;
    shape.rows = 3;
    shape.columns = 4;
    shape.quadInterpolation = quad;
    for (int k = 0; k < (1 << bindingCount); ++k)
        shape.keyforms.push_back({1.0f, bentGrid(shape.rows, shape.columns, float(k) - 0.5f)});
    return {id, -1, parentDeformer, true, firstBindings(bindingCount), shape};
}

// Meshes with 1 to 16 combinations and 1 to 37 vertices under no deformer, a
// triangle warp, a quad warp held by it, and a rotation held by the quad warp.
Moc3Writer::Model scatteredModel()
{
    Moc3Writer::Model model = emptyModel();
    for (const char* id : parameterIds)
        model.parameters.push_back(parameter(id, 0, 1, 0));
    Moc3Writer::RotationDeformer turn;
    turn.keyforms = {{1.0f, -20, 0.5f, 0.4f, 1.0f, false, false}, {1.0f, 30, 0.4f, 0.6f, 0.8f, false, false}};
    model.deformers = {warpDeformer("Triangles", -1, false, 1),
                       warpDeformer("Bilinear", 0, true, 2),
                       {"Turn", -1, 1, true, firstBindings(1), turn}};
    PointScatter scatter;
    for (int m = 0; m < 60; ++m) {
        const int vertexCount = 1 + (m * 7) % 37;
        const int bindingCount = m % 5;
        std::vector<std::vector<Point>> keyforms(std::size_t(1) << bindingCount);
        for (std::vector<Point>& positions : keyforms) {
            for (int v = 0; v < vertexCount; ++v)
                positions.push_back(scatter.point());
        }
        Moc3Writer::ArtMesh probe = mesh("Mesh" + std::to_string(m), keyforms);
        probe.bindings = firstBindings(bindingCount);
        probe.parentDeformer = m % 4 - 1;
        model.artMeshes.push_back(probe);
    }
    addRootGroup(model);
    return model;
}

// The outputs of every drawable after an update with the given parameter values.
std::vector<std::vector<mrlXY>> outputsAt(LoadedModel& model, const std::vector<float>& values)
{
    for (std::size_t p = 0; p < values.size(); ++p)
        model.setParameter(parameterIds[p], values[p]);
    model.update();
    std::vector<std::vector<mrlXY>> outputs;
    for (int d = 0; d < mrlGetDrawableCount(model.model()); ++d)
        outputs.push_back(model.positions(d));
    return outputs;
}

class VectorPaths : public testing::TestWithParam<VectorPath>
{
protected:
    void SetUp() override
    {
        if (!vectorPathSupported(GetParam()))
            GTEST_SKIP() << "this processor or build has no such path";
    }
};

TEST_P(VectorPaths, GiveTheScalarPathsOutputsBitForBit)
{
    LoadedModel model(scatteredModel());
    ASSERT_TRUE(model.ok());
    const std::vector<std::vector<float>> settings{{0, 0, 0, 0},
                                                   {0.5f, 0.25f, 0.75f, 0.125f},
                                                   {1, 0.3f, 0, 0.9f},
                                                   {0.01f, 0.99f, 0.5f, 1}};
    for (const std::vector<float>& values : settings) {
        SCOPED_TRACE(testing::PrintToString(values));
        std::vector<std::vector<mrlXY>> scalar, vector;
        {
            const ForcedVectorPath forced(VectorPath::Scalar);
            scalar = outputsAt(model, values);
        }
        {
            const ForcedVectorPath forced(GetParam());
            vector = outputsAt(model, values);
        }
        ASSERT_EQ(vector.size(), scalar.size());
        for (std::size_t d = 0; d < scalar.size(); ++d) {
            ASSERT_EQ(vector[d].size(), scalar[d].size());
            for (std::size_t v = 0; v < scalar[d].size(); ++v) {
                EXPECT_EQ(std::memcmp(&vector[d][v], &scalar[d][v], sizeof(mrlXY)), 0)
                    << "drawable " << d << " vertex " << v << ": " << vector[d][v].X << ", " << vector[d][v].Y
                    << " against " << scalar[d][v].X << ", " << scalar[d][v].Y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachWidePath, VectorPaths, testing::Values(VectorPath::Sse2, VectorPath::Avx2),
                         [](const testing::TestParamInfo<VectorPath>& info) {
                             return testing::PrintToString(info.param);
                         });

} // namespace
