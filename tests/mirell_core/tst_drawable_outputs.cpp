// What the renderer reads: opacities through the part tree, glue, the canvas
// convention, render orders from draw order groups, and the dynamic flags.

#include "core_test_support.h"

#include <gtest/gtest.h>

using namespace CoreTest;
using Moc3Writer::DrawOrderObject;
using Moc3Writer::Point;

namespace {

// Builds a mesh with one vertex and one keyform, so the draw order given here is the mesh's draw
// order whatever the parameters do. parentPart is an index into the description's parts, and -1
// leaves the mesh outside any part.
Moc3Writer::ArtMesh meshWithDrawOrder(const std::string& id, float drawOrder, int parentPart = -1)
{
    Moc3Writer::ArtMesh result = mesh(id, {{{0, 0}}});
    result.keyforms[0].drawOrder = drawOrder;
    result.parentPart = parentPart;
    return result;
}

// The visible argument decides the opacity the part starts with: the first test below reads 1 for
// visible parts and 0 for the hidden one. The draw order goes in as a list with one entry, which
// matches a part that has no bindings.
Moc3Writer::Part part(const std::string& id, int parent = -1, bool visible = true, float drawOrder = 500)
{
    return {id, parent, visible, true, {}, {drawOrder}};
}

// Entry i of the result is the place at which drawable i is rendered, not the drawable rendered at
// place i. The values are copied out, so a later update does not change a result already taken.
std::vector<int> renderOrders(const LoadedModel& model)
{
    const int* orders = mrlGetDrawableRenderOrders(model.model());
    return std::vector<int>(orders, orders + mrlGetDrawableCount(model.model()));
}

} // namespace

TEST(DrawableOutputs, OpacitiesMultiplyDownThePartTree)
{
    Moc3Writer::Model description = emptyModel();
    // Inner names part 0 as its parent, so mesh A in Inner depends on both Outer and Inner. Mesh B
    // hangs on Hidden alone, and C has no part, so its own opacity of 0 is what hides it.
    description.parts = {part("Outer"), part("Inner", 0), part("Hidden", -1, false)};
    description.artMeshes = {meshWithDrawOrder("A", 500, 1), meshWithDrawOrder("B", 500, 2),
                             meshWithDrawOrder("C", 500)};
    description.artMeshes[2].keyforms[0].opacity = 0.0f;
    addRootGroup(description);
    LoadedModel model(description);
    ASSERT_TRUE(model.ok());

    // This points into the model's own memory: the test writes new opacities through it further
    // down, and reads back what the update made of them.
    float* partOpacities = mrlGetPartOpacities(model.model());
    EXPECT_EQ(std::vector<float>(partOpacities, partOpacities + 3), (std::vector<float>{1, 1, 0}));
    const unsigned char* flags = mrlGetDrawableDynamicFlags(model.model());
    EXPECT_EQ(flags[1] & mrlFlagVisible, 0); // its part starts invisible
    EXPECT_EQ(flags[2] & mrlFlagVisible, 0); // enabled, but blended to opacity 0

    // A gets 0.5 * 0.5 * 1 = 0.25 from Outer, Inner and its own opacity. B's part is set above the
    // range, so 1.7 counts as 1 and B comes out fully opaque.
    partOpacities[0] = 0.5f;
    partOpacities[1] = 0.5f;
    partOpacities[2] = 1.7f;
    model.update();
    const float* opacities = mrlGetDrawableOpacities(model.model());
    EXPECT_FLOAT_EQ(opacities[0], 0.25f);
    EXPECT_FLOAT_EQ(opacities[1], 1.0f);
    EXPECT_EQ(partOpacities[2], 1.0f); // clamped in place
    EXPECT_NE(flags[1] & mrlFlagVisible, 0);

    // The lower bound is the other half of the clamp: -0.3 becomes 0, and B's opacity follows it
    // to 0 through the pointer fetched before this update.
    partOpacities[2] = -0.3f;
    model.update();
    EXPECT_EQ(partOpacities[2], 0.0f);
    EXPECT_EQ(opacities[1], 0.0f);
}

TEST(DrawableOutputs, DisabledMeshKeepsItsLastOutputs)
{
    Moc3Writer::Model description = emptyModel();
    description.parameters.push_back(parameter("Show", 0, 2, 0));
    Moc3Writer::ArtMesh moving = mesh("Moving", {{{0, 0}}, {{10, 4}}});
    // The keys end at 1 while the parameter runs to 2, so a value between them is legal for the
    // parameter yet outside what the mesh has keyforms for.
    moving.bindings = {{"Show", {0, 1}}};
    moving.keyforms[1].opacity = 0.5f;
    description.artMeshes.push_back(moving);
    addRootGroup(description);
    LoadedModel model(description);
    ASSERT_TRUE(model.ok());

    // Half way between the keys X is 0.5 * 0 + 0.5 * 10 = 5, and the opacity is 0.5 * 1 + 0.5 *
    // 0.5 = 0.75. Neither equals a keyform's own value, so these numbers show later that the old
    // blend was kept.
    model.setParameter("Show", 0.5f);
    model.update();
    EXPECT_EQ(model.positions(0)[0].X, 5.0f);
    EXPECT_EQ(mrlGetDrawableOpacities(model.model())[0], 0.75f);

    model.setParameter("Show", 2.0f); // beyond the last key: the mesh is disabled
    model.update();
    EXPECT_EQ(model.positions(0)[0].X, 5.0f);
    EXPECT_EQ(mrlGetDrawableOpacities(model.model())[0], 0.75f);
    // 62 is 63 without the visible bit: a disabled mesh is hidden through its flag, not by
    // changing its opacity.
    EXPECT_EQ(mrlGetDrawableDynamicFlags(model.model())[0], 62);
}

TEST(DrawableOutputs, CanvasConventionNegatesY)
{
    Moc3Writer::Model description = emptyModel();
    // With the flag cleared, positions leave the core with Y negated and X untouched, so (10, 20)
    // reads as (10, -20).
    description.canvas.flags = 0;
    description.artMeshes.push_back(mesh("Mesh", {{{10, 20}}}));
    addRootGroup(description);
    LoadedModel model(description);
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(model.positions(0)[0].X, 10.0f);
    EXPECT_EQ(model.positions(0)[0].Y, -20.0f);
    model.update(); // blended afresh each time, so never negated twice
    EXPECT_EQ(model.positions(0)[0].Y, -20.0f);
}

TEST(DrawableOutputs, GluePullsVertexPairsTogether)
{
    // The point a is expected for vertex 0 of mesh A, and b for vertex 1 of mesh B, the two ends
    // of the glued pair.
    struct Case
    {
        const char* name;
        float weightA, weightB, intensity;
        Point a, b;
    };
    // Each end moves towards the other by its weight times the intensity. In "midpoint" both go
    // 0.5 * 1 of the way from 0 to 10 and meet at 5. In "half intensity" the full weights are
    // halved, which gives 5 again. In "a onto b" the zero weight holds B's vertex at 10 while A's
    // travels all the way.
    const std::vector<Case> cases = {
        {"midpoint", 0.5f, 0.5f, 1.0f, {5, 5}, {5, 5}},
        {"a onto b", 1.0f, 0.0f, 1.0f, {10, 10}, {10, 10}},
        {"half intensity", 1.0f, 1.0f, 0.5f, {5, 5}, {5, 5}},
        {"no intensity", 0.5f, 0.5f, 0.0f, {0, 0}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Moc3Writer::Model description = emptyModel();
        description.artMeshes = {mesh("A", {{{0, 0}, {-1, -1}}}), mesh("B", {{{7, 7}, {10, 10}}})};
        Moc3Writer::Glue glue;
        glue.id = "Glue";
        glue.artMeshA = 0;
        glue.artMeshB = 1;
        // A pair names a vertex of mesh A, a vertex of mesh B, and a weight for each. The two
        // indices differ here, so mixing up the meshes would move the vertices checked as unglued.
        glue.pairs = {{0, 1, c.weightA, c.weightB}};
        glue.intensities = {c.intensity};
        description.glues.push_back(glue);
        addRootGroup(description);
        LoadedModel model(description);
        ASSERT_TRUE(model.ok());
        // The test calls no update itself: loading already leaves blended and glued positions to
        // read.
        EXPECT_FLOAT_EQ(model.positions(0)[0].X, c.a.x);
        EXPECT_FLOAT_EQ(model.positions(1)[1].Y, c.b.y);
        EXPECT_EQ(model.positions(0)[1].X, -1.0f); // vertices not glued stay
        EXPECT_EQ(model.positions(1)[0].X, 7.0f);
    }
}

TEST(DrawableOutputs, RenderOrdersFromNestedGroups)
{
    Moc3Writer::Model description = emptyModel();
    description.parts = {part("Group", -1, true, 500)};
    // The part sits in the root group with draw order 500, between First at 100 and Last at 900.
    // Its meshes take the places 1 to 3 as one block and are sorted among themselves: In3 (100),
    // In2 (200), In1 (300). In3's 100 is never compared with First's 100.
    description.artMeshes = {meshWithDrawOrder("First", 100), meshWithDrawOrder("In1", 300, 0),
                             meshWithDrawOrder("In2", 200, 0), meshWithDrawOrder("In3", 100, 0),
                             meshWithDrawOrder("Last", 900)};
    Moc3Writer::DrawOrderGroup root;
    // part(0, 1) stands for part 0 with its contents in draw order group 1, the nested group
    // below.
    root.objects = {DrawOrderObject::artMesh(0), DrawOrderObject::part(0, 1), DrawOrderObject::artMesh(4)};
    Moc3Writer::DrawOrderGroup nested;
    nested.objects = {DrawOrderObject::artMesh(1), DrawOrderObject::artMesh(2), DrawOrderObject::artMesh(3)};
    description.drawOrderGroups = {root, nested};
    LoadedModel model(description);
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(renderOrders(model), (std::vector<int>{0, 3, 2, 1, 4}));
    // Draw orders stay as the meshes' own values. Grouping and sorting show up in the render
    // orders alone.
    const int* drawOrders = mrlGetDrawableDrawOrders(model.model());
    EXPECT_EQ(std::vector<int>(drawOrders, drawOrders + 5), (std::vector<int>{100, 300, 200, 100, 900}));
}

TEST(DrawableOutputs, EqualDrawOrdersKeepTheGroupsOrder)
{
    Moc3Writer::Model description = emptyModel();
    description.artMeshes = {meshWithDrawOrder("A", 500), meshWithDrawOrder("B", 500), meshWithDrawOrder("C", 400)};
    Moc3Writer::DrawOrderGroup root;
    // The group lists B before A, the reverse of their mesh indices. C comes first with 400, then
    // the tie at 500 is settled by the list: B gets place 1 and A place 2.
    root.objects = {DrawOrderObject::artMesh(1), DrawOrderObject::artMesh(0), DrawOrderObject::artMesh(2)};
    description.drawOrderGroups = {root};
    LoadedModel model(description);
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(renderOrders(model), (std::vector<int>{2, 1, 0}));
}

TEST(DrawableOutputs, DisabledObjectsSortAtTheGroupsMinimum)
{
    Moc3Writer::Model description = emptyModel();
    description.parts = {part("Off")};
    description.parts[0].enabled = false;
    // Hidden belongs to the disabled part, so its 900 does not count and it sorts at the group's
    // minimum of 100. It takes place 0, ahead of B (200) and A (300). It still occupies a place,
    // so the render orders have no gap.
    description.artMeshes = {meshWithDrawOrder("A", 300), meshWithDrawOrder("Hidden", 900, 0),
                             meshWithDrawOrder("B", 200)};
    addRootGroup(description, 100, 1000);
    LoadedModel model(description);
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(renderOrders(model), (std::vector<int>{2, 0, 1}));
}

TEST(DrawableOutputs, DrawOrdersOutsideTheGroupRangeAreClampedIntoIt)
{
    Moc3Writer::Model description = emptyModel();
    // In a group from 0 to 1000, High counts as 1000 and Low as 0. With Middle at 500 the sequence
    // is Low, Middle, High.
    description.artMeshes = {meshWithDrawOrder("High", 5000), meshWithDrawOrder("Low", -50),
                             meshWithDrawOrder("Middle", 500)};
    addRootGroup(description, 0, 1000);
    LoadedModel model(description);
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(renderOrders(model), (std::vector<int>{2, 0, 1}));
}

TEST(DrawableOutputs, DynamicFlagsKeepTheirChangeBits)
{
    Moc3Writer::Model description = emptyModel();
    // The default is 1, the key whose keyform is opaque, so the mesh is visible right after
    // loading and the flags start at 63.
    description.parameters.push_back(parameter("Fade", 0, 1, 1));
    Moc3Writer::ArtMesh fading = mesh("Fading", {{{0, 0}}, {{0, 0}}});
    fading.bindings = {{"Fade", {0, 1}}};
    fading.keyforms[0].opacity = 0.0f;
    description.artMeshes.push_back(fading);
    addRootGroup(description);
    LoadedModel model(description);
    ASSERT_TRUE(model.ok());
    const unsigned char* flags = mrlGetDrawableDynamicFlags(model.model());
    EXPECT_EQ(flags[0], 63);
    model.setParameter("Fade", 0.0f);
    model.update();
    EXPECT_EQ(flags[0], 62);
    // At 0.5 the blended opacity is 0.5, and anything above 0 is enough to set the visible bit
    // again. The other five bits stay set through all three states.
    model.setParameter("Fade", 0.5f);
    model.update();
    EXPECT_EQ(flags[0], 63);
}

TEST(DrawableOutputs, InstancesOfOneMocAreIndependent)
{
    Moc3Writer::Model description = emptyModel();
    description.parameters.push_back(parameter("X", 0, 10, 0));
    Moc3Writer::ArtMesh moving = mesh("Moving", {{{0, 0}}, {{10, 0}}});
    // Keys 0 and 10 match the X positions 0 and 10, so the vertex's X equals the parameter value.
    // That makes it plain which instance's parameter reached which output.
    moving.bindings = {{"X", {0, 10}}};
    description.artMeshes.push_back(moving);
    addRootGroup(description);
    LoadedModel model(description);
    ASSERT_TRUE(model.ok());
    mrlModel* second = model.addInstance();
    ASSERT_NE(second, nullptr);

    model.setParameter("X", 3.0f);
    model.setParameter("X", 8.0f, second);
    model.update();
    model.update(second);
    EXPECT_EQ(model.positions(0)[0].X, 3.0f);
    EXPECT_EQ(model.positions(0, second)[0].X, 8.0f);
    EXPECT_EQ(mrlGetParameterValues(model.model())[0], 3.0f);
    // Equal numbers could hide shared storage, so the addresses are compared too: each instance
    // needs a position array of its own.
    EXPECT_NE(mrlGetDrawableVertexPositions(model.model())[0], mrlGetDrawableVertexPositions(second)[0]);
}
