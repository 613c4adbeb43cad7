// Warp and rotation point transforms and the deformer hierarchy, seen through the
// vertices of meshes placed under them.

#include "core_test_support.h"
#include "forced_vector_path.h"
#include "moc3_writer/section_access.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace CoreTest;
using Moc3Writer::Point;

namespace {

// Checks how the core moves mesh vertices through warp and rotation deformers, alone and in
// chains. warp() and rotation() describe one deformer with one keyform, meshUnder() hangs a mesh
// under the last of a list and builds the model, and expectPoints() compares the resulting
// positions. The mesh's own vertices are the deformer's input, in unit square coordinates for a
// warp. Building a model already computes positions, so most tests read them without calling
// update(), and a LogCapture or ForcedVectorPath has to exist before the model it should affect.
Moc3Writer::Deformer warp(const std::vector<Point>& grid, bool quad = false, int parentDeformer = -1, int rows = 1,
                          int columns = 1, float opacity = 1.0f)
{
    Moc3Writer::WarpDeformer shape;
    shape.rows = rows;
    shape.columns = columns;
    shape.quadInterpolation = quad;
    // The grid must hold (rows + 1) * (columns + 1) points, row by row: four for the default
    // single cell, nine for 2 x 2.
    shape.keyforms.push_back({opacity, grid});
    Moc3Writer::Deformer deformer;
    deformer.id = "Warp";
    deformer.parentDeformer = parentDeformer;
    deformer.shape = shape;
    return deformer;
}

// A vertex is mirrored, turned by baseAngle plus angle in degrees, scaled, then moved by origin.
// parentDeformer is an index into the list given to meshUnder(), with -1 for none.
Moc3Writer::Deformer rotation(float angle, float scale, Point origin, int parentDeformer = -1, float baseAngle = 0,
                              bool reflectX = false, bool reflectY = false, float opacity = 1.0f)
{
    Moc3Writer::RotationDeformer shape;
    shape.baseAngle = baseAngle;
    shape.keyforms.push_back({opacity, angle, origin.x, origin.y, scale, reflectX, reflectY});
    Moc3Writer::Deformer deformer;
    deformer.id = "Rotation";
    deformer.parentDeformer = parentDeformer;
    deformer.shape = shape;
    return deformer;
}

// One mesh under the last deformer of `deformers`, its vertices at `points`.
LoadedModel meshUnder(std::vector<Moc3Writer::Deformer> deformers, const std::vector<Point>& points)
{
    Moc3Writer::Model description = emptyModel();
    description.deformers = std::move(deformers);
    Moc3Writer::ArtMesh probe = mesh("Mesh", {points});
    probe.parentDeformer = int(description.deformers.size()) - 1;
    description.artMeshes.push_back(probe);
    addRootGroup(description);
    return LoadedModel(description);
}

void expectPoints(const std::vector<mrlXY>& actual, const std::vector<Point>& expected, float tolerance = 1e-4f)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].X, expected[i].x, tolerance) << "point " << i;
        EXPECT_NEAR(actual[i].Y, expected[i].y, tolerance) << "point " << i;
    }
}

const std::vector<Point> squareGrid{{0, 0}, {10, 0}, {0, 10}, {10, 10}};
// The last corner is pulled from (10, 10) to (20, 20), so the cell is no parallelogram, and
// triangle and bilinear interpolation give different results.
const std::vector<Point> bentGrid{{0, 0}, {10, 0}, {0, 10}, {20, 20}};

} // namespace

// Inside the unit square the cell is interpolated. Far out, points follow an affine map through
// the grid's centre with its averaged edges: for the bent grid (7.5, 7.5), (15, 5) and (5, 15), so
// (5, 5) gives 7.5 + 4.5 * 20 = 97.5. The near band joins the two: (1.5, 0.5) lies a quarter of
// the way from the edge at 1 to the affine points at 3, so x is 10 + 0.25 * 32.5 + 0.5 * 10 =
// 23.125.
TEST(Deformers, WarpInsideNearAndFar)
{
    struct Case
    {
        const char* name;
        std::vector<Point> grid;
        bool quad;
        Point in, out;
    };
    // For (0.75, 0.75) on the bent grid, the upper triangle gives x = 20 - 0.25 * 20 - 0.25 * 10 =
    // 12.5, and bilinear weights give 0.5625 * 20 + 0.1875 * 10 = 13.125.
    const std::vector<Case> cases = {
        {"inside", squareGrid, false, {0.25f, 0.5f}, {2.5f, 5}},
        {"near band, left", squareGrid, false, {-1, 0.5f}, {-10, 5}},
        {"far, affine", squareGrid, false, {5, 5}, {50, 50}},
        {"upper triangle", bentGrid, false, {0.75f, 0.75f}, {12.5f, 12.5f}},
        {"upper, bilinear", bentGrid, true, {0.75f, 0.75f}, {13.125f, 13.125f}},
        {"lower triangle", bentGrid, false, {0.75f, 0.25f}, {7.5f, 2.5f}},
        {"lower, bilinear", bentGrid, true, {0.75f, 0.25f}, {9.375f, 4.375f}},
        {"far from a bent grid", bentGrid, false, {5, 5}, {97.5f, 97.5f}},
        {"near band, right of a bent grid", bentGrid, false, {1.5f, 0.5f}, {23.125f, 13.125f}},
        {"near band corner", bentGrid, true, {-1, -1}, {-22.5f, -22.5f}},
        {"on the far corner", bentGrid, false, {1, 1}, {20, 20}},
        {"far edge is far", squareGrid, false, {3, 0.5f}, {30, 5}},
        {"below the square", squareGrid, false, {0.5f, -1.5f}, {5, -15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedModel model = meshUnder({warp(c.grid, c.quad)}, {c.in});
        ASSERT_TRUE(model.ok());
        expectPoints(model.positions(0), {c.out});
    }
}

TEST(Deformers, WarpCellsOfALargerGrid)
{
    // A 2 x 2 grid whose middle point is pulled up: cells are found by row and column.
    const std::vector<Point> grid{{0, 0}, {5, 0}, {10, 0}, {0, 5}, {5, 8}, {10, 5}, {0, 10}, {5, 10}, {10, 10}};
    LoadedModel model = meshUnder({warp(grid, false, -1, 2, 2)}, {{0.25f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}});
    ASSERT_TRUE(model.ok());
    // (0.25, 0.25) is the middle of the first cell, on the diagonal from (5, 0) to (0, 5), so the
    // triangles give (2.5, 2.5) whatever the raised middle point does; bilinear would give y =
    // 3.25. (0.5, 0.5) falls on the middle point itself.
    expectPoints(model.positions(0), {{2.5f, 2.5f}, {7.5f, 7.5f}, {5, 8}});
}

TEST(Deformers, WarpReportsPointsInNoCase)
{
    LogCapture capture;
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    LoadedModel model = meshUnder({warp(squareGrid)}, {{0.5f, 0.5f}, {notANumber, 0.5f}});
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(capture.lines().back(), "[MRL] [E]WarpDeformer::TransformTarget() error. [1] p01=(nan , 0.5000)\n");
    EXPECT_NEAR(model.positions(0)[0].X, 5.0f, 1e-5f);
}

TEST(Deformers, RotationTransform)
{
    struct Case
    {
        const char* name;
        Moc3Writer::Deformer deformer;
        Point in, out;
    };
    // The first case in steps: (1, 0) scaled by 2 is (2, 0), turned by 90 degrees it is (0, 2),
    // and moved by (1, 1) it is (1, 3). The last case fixes the order of mirror and turn:
    // mirroring first gives (-1, 0) and then (0, -1), while turning first would end at (0, 1).
    const std::vector<Case> cases = {
        {"quarter turn, scaled, moved", rotation(90, 2, {1, 1}), {1, 0}, {1, 3}},
        {"base angle adds", rotation(45, 1, {0, 0}, -1, 45), {1, 0}, {0, 1}},
        {"mirror X", rotation(0, 1, {0, 0}, -1, 0, true), {1, 0}, {-1, 0}},
        {"mirror Y", rotation(0, 1, {0, 0}, -1, 0, false, true), {0, 1}, {0, -1}},
        {"mirror, then turn", rotation(90, 1, {0, 0}, -1, 0, true), {1, 0}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedModel model = meshUnder({c.deformer}, {c.in});
        ASSERT_TRUE(model.ok());
        expectPoints(model.positions(0), {c.out});
    }
}

TEST(Deformers, RotationUnderRotationTurnsWithItsParent)
{
    Moc3Writer::Deformer parent = rotation(30, 2, {0, 0}, -1, 0, false, false, 0.5f);
    Moc3Writer::Deformer child = rotation(10, 3, {1, 0}, 0, 0, false, false, 0.5f);
    LoadedModel model = meshUnder({parent, child}, {{1, 0}, {0, 0}});
    ASSERT_TRUE(model.ok());
    // The child's origin moves to the parent's image of it, its angle grows by 30
    // degrees, and its scale is the product 6.
    const float angle = 40.0f * 3.1415927f / 180.0f;
    const Point origin{2.0f * std::cos(30.0f * 3.1415927f / 180.0f), 1.0f};
    expectPoints(model.positions(0), {{origin.x + 6.0f * std::cos(angle), origin.y + 6.0f * std::sin(angle)}, origin});
    EXPECT_FLOAT_EQ(mrlGetDrawableOpacities(model.model())[0], 0.25f);
}

TEST(Deformers, RotationUnderWarpFollowsTheGrid)
{
    // A grid that turns its square by a quarter: the child turns with it.
    const std::vector<Point> turned{{0, 0}, {0, 10}, {-10, 0}, {-10, 10}};
    LoadedModel model = meshUnder({warp(turned), rotation(0, 2, {0.5f, 0.5f}, 0)}, {{1, 0}});
    ASSERT_TRUE(model.ok());
    // The grid maps the child's origin (0.5, 0.5) to (-5, 5) and its x direction to y. The vertex
    // offset (1, 0), scaled by 2, becomes (0, 2), so the vertex lands on (-5, 7).
    expectPoints(model.positions(0), {{-5, 7}});

    // Under a grid that only moves and stretches, the angle stays.
    LoadedModel straight = meshUnder({warp(squareGrid), rotation(0, 2, {0.5f, 0.5f}, 0)}, {{1, 0}});
    ASSERT_TRUE(straight.ok());
    // The grid is ten times the unit square, yet the offset stays 2: the child's scale does not
    // take on the warp's stretch, so (5, 5) becomes (7, 5).
    expectPoints(straight.positions(0), {{7, 5}});
}

TEST(Deformers, RotationWithoutADirectionKeepsItsAngle)
{
    LogCapture capture;
    // With all four corners at one place, a step away from the child's origin maps to (3, 3) as
    // well, and no direction can be measured. The child then turns by its own 90 degrees, which
    // takes (1, 0) to (3, 4).
    const std::vector<Point> collapsed(4, Point{3, 3});
    LoadedModel model = meshUnder({warp(collapsed), rotation(90, 1, {0.5f, 0.5f}, 0)}, {{1, 0}});
    ASSERT_TRUE(model.ok());
    EXPECT_NE(std::find(capture.lines().begin(), capture.lines().end(),
                        "[MRL] [W]RotationDeformer: Not found transformed Direction.\n"),
              capture.lines().end());
    expectPoints(model.positions(0), {{3, 4}});
}

TEST(Deformers, WarpUnderWarpAndOpacities)
{
    const std::vector<Point> inner{{0, 0}, {0.5f, 0}, {0, 0.5f}, {0.5f, 0.5f}};
    LoadedModel model = meshUnder({warp(squareGrid, false, -1, 1, 1, 0.5f), warp(inner, false, 0, 1, 1, 0.8f)},
                                  {{0.5f, 0.5f}, {2, 0.5f}});
    ASSERT_TRUE(model.ok());
    // The inner grid halves coordinates: (0.5, 0.5) becomes (0.25, 0.25), then (2.5, 2.5). The
    // second vertex lies outside the inner square, is extended to (1, 0.25) and reaches the outer
    // warp's edge at (10, 2.5).
    expectPoints(model.positions(0), {{2.5f, 2.5f}, {10, 2.5f}});
    EXPECT_FLOAT_EQ(mrlGetDrawableOpacities(model.model())[0], 0.4f);
}

TEST(Deformers, DisabledDeformerDisablesItsChildren)
{
    Moc3Writer::Deformer off = rotation(0, 1, {5, 5});
    off.enabled = false;
    LoadedModel model = meshUnder({off, rotation(0, 1, {1, 1}, 0)}, {{1, 0}});
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(mrlGetDrawableDynamicFlags(model.model())[0] & mrlFlagVisible, 0);
}

TEST(Deformers, RepeatedUpdatesDoNotAccumulate)
{
    LoadedModel model = meshUnder({rotation(30, 2, {1, 1}), rotation(10, 1.5f, {1, 0}, 0)}, {{1, 1}});
    ASSERT_TRUE(model.ok());
    const std::vector<mrlXY> first = model.positions(0);
    for (int i = 0; i < 3; ++i)
        model.update();
    // Compared without tolerance, so even a small drift from feeding results back into the next
    // update would show.
    EXPECT_EQ(model.positions(0)[0].X, first[0].X);
    EXPECT_EQ(model.positions(0)[0].Y, first[0].Y);
}

TEST(Deformers, UnknownTypeIsReportedAndMovesNothing)
{
    Moc3Writer::Model description = emptyModel();
    description.deformers = {rotation(90, 2, {1, 1})};
    Moc3Writer::ArtMesh probe = mesh("Mesh", {{{1, 0}}});
    probe.parentDeformer = 0;
    description.artMeshes.push_back(probe);
    addRootGroup(description);
    Moc3Writer::FileBytes file = fileOf(description);
    // The writer gets a valid rotation, and the type is changed to 7 in the finished file. A
    // working rotation would have sent (1, 0) to (1, 3).
    Moc3Writer::setElement<std::int32_t>(file, Layout::DeformerTypes, 0, 7);

    LogCapture capture;
    LoadedModel model(file);
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{"[MRL] [E]InitializeDeformers(): Unknown Deformer Type.\n",
                                        "[MRL] [E]UpdateDeformerHierarchy(): Unknown Deformer Type.\n"}));
    expectPoints(model.positions(0), {{1, 0}});
    capture.clear();
    model.update();
    EXPECT_EQ(capture.lines(),
              std::vector<std::string>{"[MRL] [E]UpdateDeformerHierarchy(): Unknown Deformer Type.\n"});
}

TEST(Deformers, WarpGivesEveryPointTheSameResultAloneOrInABatch)
{
    // Points are transformed in groups where possible; each must come out exactly as
    // it does on its own, inside or outside the square, with either interpolation, on
    // every vector path the processor has.
    const std::vector<Point> grid{{0, 0}, {4, 1},  {9, -1}, {13, 0}, {-1, 5},  {5, 7},
                                  {8, 4}, {14, 6}, {0, 11}, {3, 12}, {10, 10}, {12, 13}};
    std::vector<Point> points;
    // The largest values are 6 / 6.5 and 10 / 10.5, so all points start inside the square.
    // Nineteen is no multiple of 4 or 8, the floats in an SSE or AVX register, which leaves a
    // remainder after full groups.
    for (int i = 0; i < 19; ++i)
        points.push_back({float(i % 7) / 6.5f, float((i * 5) % 11) / 10.5f});
    points[9] = {1.4f, 0.3f};   // a batch with one point outside
    points[16] = {-2.5f, 0.5f}; // and one far outside
    using Path = ForcedVectorPath::VectorPath;
    for (const Path path : {Path::Scalar, Path::Sse2, Path::Avx2}) {
        // Has to outlive the models of this round, the single-point ones included, as they are
        // transformed while they are built.
        const ForcedVectorPath forced(path);
        if (!forced.active())
            continue;
        SCOPED_TRACE("vector path " + std::to_string(int(path)));
        for (const bool quad : {false, true}) {
            SCOPED_TRACE(quad ? "bilinear" : "triangles");
            LoadedModel batch = meshUnder({warp(grid, quad, -1, 2, 3)}, points);
            ASSERT_TRUE(batch.ok());
            const std::vector<mrlXY> together = batch.positions(0);
            for (std::size_t i = 0; i < points.size(); ++i) {
                LoadedModel alone = meshUnder({warp(grid, quad, -1, 2, 3)}, {points[i]});
                ASSERT_TRUE(alone.ok());
                EXPECT_EQ(together[i].X, alone.positions(0)[0].X) << "point " << i;
                EXPECT_EQ(together[i].Y, alone.positions(0)[0].Y) << "point " << i;
            }
        }
    }
}
