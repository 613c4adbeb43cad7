// Parameters, key search, combinations and keyform blending, seen through meshes
// whose vertex k shows the weight given to keyform k.

#include "core_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace CoreTest;

namespace {

// Drives parameters and checks how the core turns their values into keyform weights, visibility,
// opacity and draw order. probeModel() builds a mesh whose vertices show the weights directly,
// probedWeights() reads them back and expectWeights() compares them. A value set on a parameter
// takes effect at the next update(). With several bindings the first one runs fastest through the
// keyforms, so the order given to probeModel() decides which weight stands where.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

struct Binding
{
    Moc3Writer::Parameter parameter;
    std::vector<float> keys;
};

LoadedModel probeModel(const std::vector<Binding>& bindings)
{
    Moc3Writer::Model description = emptyModel();
    Moc3Writer::BindingList list;
    for (const Binding& binding : bindings) {
        description.parameters.push_back(binding.parameter);
        list.push_back({binding.parameter.id, binding.keys});
    }
    description.artMeshes.push_back(weightProbe("Probe", list));
    addRootGroup(description);
    return LoadedModel(description);
}

void expectWeights(const std::vector<float>& actual, const std::vector<float>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_NEAR(actual[k], expected[k], 1e-6f) << "keyform " << k;
}

struct KeyCase
{
    const char* name;
    float value;
    std::vector<float> weights;
    // What the caller's value array holds after update(): a clamped value is written back, one
    // that merely counts as being on a key is not.
    float valueAfterUpdate;
};

} // namespace

TEST(KeyformBlending, KeySearchOnThreeKeys)
{
    // -7.5 lies 22.5 / 30 = 0.75 of the way from -30 to 0, hence 0.25 and 0.75. At 0.0005 plain
    // blending would give the third keyform about 0.000017, more than expectWeights() lets pass,
    // so that case does depend on the tolerance.
    const std::vector<KeyCase> cases = {
        {"between keys", 15.0f, {0, 0.5f, 0.5f}, 15.0f},
        {"within the tolerance of the middle key", 0.0005f, {0, 1, 0}, 0.0005f},
        {"just below a key, within its tolerance", 29.9995f, {0, 0, 1}, 29.9995f},
        {"last key", 30.0f, {0, 0, 1}, 30.0f},
        {"first key", -30.0f, {1, 0, 0}, -30.0f},
        {"above the maximum is clamped", 30.01f, {0, 0, 1}, 30.0f},
        {"far below the minimum is clamped", -1000.0f, {1, 0, 0}, -30.0f},
        {"NaN stands at the minimum", notANumber, {1, 0, 0}, -30.0f},
        {"lower half", -7.5f, {0.25f, 0.75f, 0}, -7.5f},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedModel model = probeModel({{parameter("Angle", -30, 30, 0, 3), {-30, 0, 30}}});
        ASSERT_TRUE(model.ok());
        model.setParameter("Angle", c.value);
        model.update();
        expectWeights(probedWeights(model, 0), c.weights);
        EXPECT_EQ(mrlGetParameterValues(model.model())[0], c.valueAfterUpdate);
    }
}

TEST(KeyformBlending, ToleranceFollowsDecimalPlaces)
{
    // With one decimal place, 0.05 away from a key counts as on it; plain blending would give 0.95
    // and 0.05.
    const std::vector<KeyCase> cases = {
        {"near the lower key", 0.05f, {1, 0}, 0.05f},
        {"near the upper key", 0.95f, {0, 1}, 0.95f},
        {"half way", 0.5f, {0.5f, 0.5f}, 0.5f},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedModel model = probeModel({{parameter("Open", 0, 1, 0, 1), {0, 1}}});
        ASSERT_TRUE(model.ok());
        model.setParameter("Open", c.value);
        model.update();
        expectWeights(probedWeights(model, 0), c.weights);
    }
}

TEST(KeyformBlending, TwoBindingsGiveFourCombinations)
{
    // The keyform index is the key of A plus 3 times the key of B. A at 1.25 lies between keys 1
    // and 2 with fraction 0.25 and B is half way, so index 1 gets 0.75 * 0.5 = 0.375 and index 2
    // gets 0.25 * 0.5 = 0.125.
    LoadedModel model = probeModel({{parameter("A", 0, 2, 0), {0, 1, 2}}, {parameter("B", 0, 1, 0), {0, 1}}});
    ASSERT_TRUE(model.ok());
    model.setParameter("A", 1.25f);
    model.setParameter("B", 0.5f);
    model.update();
    // Offsets 1, 2, 4, 5 with weights 0.375, 0.125, 0.375, 0.125.
    expectWeights(probedWeights(model, 0), {0, 0.375f, 0.125f, 0, 0.375f, 0.125f});

    // Only B moves: its new fraction reaches every combination.
    model.setParameter("B", 0.0f);
    model.update();
    expectWeights(probedWeights(model, 0), {0, 0.75f, 0.25f, 0, 0, 0});
    model.update(); // nothing changed: the same result, nothing accumulated
    expectWeights(probedWeights(model, 0), {0, 0.75f, 0.25f, 0, 0, 0});
}

TEST(KeyformBlending, RepeatingParameterWraps)
{
    Moc3Writer::Parameter turn = parameter("Turn", 0, 360, 0);
    turn.repeats = true;
    LoadedModel model = probeModel({{turn, {0, 360}}});
    ASSERT_TRUE(model.ok());
    model.setParameter("Turn", 400.0f);
    model.update();
    // 400 wraps to 400 - 360 = 40, a fraction of 0.111; below, -30 wraps upwards to 330, a
    // fraction of 0.917.
    expectWeights(probedWeights(model, 0), {1.0f - 40.0f / 360.0f, 40.0f / 360.0f});
    EXPECT_EQ(mrlGetParameterValues(model.model())[0], 400.0f); // the caller's value stays

    model.setParameter("Turn", -30.0f);
    model.update();
    expectWeights(probedWeights(model, 0), {1.0f - 330.0f / 360.0f, 330.0f / 360.0f});

    model.setParameter("Turn", notANumber); // no position in the range: the minimum
    model.update();
    expectWeights(probedWeights(model, 0), {1, 0});
}

TEST(KeyformBlending, RepeatingParameterWithoutRangeStandsAtItsMinimum)
{
    Moc3Writer::Parameter fixed = parameter("Fixed", 5, 5, 5);
    fixed.repeats = true;
    LoadedModel model = probeModel({{fixed, {5}}});
    ASSERT_TRUE(model.ok());
    // A range of width zero leaves nothing to wrap by. Taken as it is, 7 would miss the single key
    // 5 and the mesh would be hidden; the minimum meets the key with weight 1.
    model.setParameter("Fixed", 7.0f);
    model.update();
    expectWeights(probedWeights(model, 0), {1});
    EXPECT_NE(mrlGetDrawableDynamicFlags(model.model())[0] & mrlFlagVisible, 0);
}

TEST(KeyformBlending, SingleKeyOutOfRangeDisablesAndKeepsOutputs)
{
    LoadedModel model = probeModel({{parameter("Lock", 0, 20, 10), {10}}});
    ASSERT_TRUE(model.ok());
    const unsigned char* flags = mrlGetDrawableDynamicFlags(model.model());
    // Compares the whole byte, so the bits summed in 62 have to be set as well as the visible one.
    EXPECT_EQ(flags[0], 62 + mrlFlagVisible);
    expectWeights(probedWeights(model, 0), {1});

    model.setParameter("Lock", 10.5f);
    model.update();
    EXPECT_EQ(flags[0], 62);                     // not visible, change bits kept
    expectWeights(probedWeights(model, 0), {1}); // the last positions stay

    model.setParameter("Lock", 10.0f);
    model.update();
    EXPECT_EQ(flags[0], 62 + mrlFlagVisible);
}

TEST(KeyformBlending, ComingBackInRangeRegathers)
{
    LoadedModel model = probeModel({{parameter("A", 0, 2, 0), {0, 1}}, {parameter("B", 0, 3, 0), {0, 1, 2}}});
    ASSERT_TRUE(model.ok());
    model.setParameter("A", 0.5f);
    model.update();
    model.setParameter("A", 1.5f); // beyond the last key of A: out of range
    model.setParameter("B", 1.5f);
    model.update();
    EXPECT_EQ(mrlGetDrawableDynamicFlags(model.model())[0] & mrlFlagVisible, 0);
    model.setParameter("A", 0.25f); // B stays, but its binding must be read afresh
    model.update();
    // The index is the key of A plus 2 times the key of B. B moved while A was out of range and
    // has not changed since; with its old fraction the weights would stand at indices 0 and 1
    // instead of 2 to 5.
    expectWeights(probedWeights(model, 0), {0, 0, 0.375f, 0.125f, 0.375f, 0.125f});
}

TEST(KeyformBlending, DrawOrdersAreNudgedAndTruncated)
{
    struct Case
    {
        float low, high;
        int drawOrder;
    };
    // The parameter stays at its default 0.5, so the blended order is the mean of the two. 4.999
    // and 5 give 4.9995, which plain truncation would turn into 4, hence the nudge. -1 and 0 give
    // -0.5, which truncates towards zero to 0, where rounding down would give -1.
    for (const Case& c : {Case{4.999f, 5.0f, 5}, Case{-1.0f, 0.0f, 0}, Case{10.0f, 20.0f, 15}, Case{2.0f, 2.997f, 2}}) {
        SCOPED_TRACE(c.drawOrder);
        Moc3Writer::Model description = emptyModel();
        description.parameters.push_back(parameter("P", 0, 1, 0.5f));
        Moc3Writer::ArtMesh probe = mesh("Mesh", {{{0, 0}}, {{0, 0}}});
        probe.bindings = {{"P", {0, 1}}};
        probe.keyforms[0].drawOrder = c.low;
        probe.keyforms[1].drawOrder = c.high;
        description.artMeshes.push_back(probe);
        addRootGroup(description, -10, 30);
        LoadedModel model(description);
        ASSERT_TRUE(model.ok());
        EXPECT_EQ(mrlGetDrawableDrawOrders(model.model())[0], c.drawOrder);
    }
}

TEST(KeyformBlending, ObjectWithoutBindingsHasOneKeyform)
{
    Moc3Writer::Model description = emptyModel();
    Moc3Writer::ArtMesh still = mesh("Still", {{{3, 4}, {5, 6}}});
    still.keyforms[0].opacity = 0.75f;
    description.artMeshes.push_back(still);
    addRootGroup(description);
    LoadedModel model(description);
    ASSERT_TRUE(model.ok());
    // The single keyform carries weight 1, so positions and opacity come through unchanged and can
    // be compared exactly.
    EXPECT_EQ(model.positions(0)[1].X, 5.0f);
    EXPECT_EQ(model.positions(0)[1].Y, 6.0f);
    EXPECT_EQ(mrlGetDrawableOpacities(model.model())[0], 0.75f);
}

TEST(KeyformBlending, ThreeBindingsBetweenKeysGiveEightCombinations)
{
    LoadedModel model = probeModel(
        {{parameter("A", 0, 1, 0), {0, 1}}, {parameter("B", 0, 1, 0), {0, 1}}, {parameter("C", 0, 1, 0), {0, 1}}});
    ASSERT_TRUE(model.ok());
    model.setParameter("A", 0.5f);
    model.setParameter("B", 0.25f);
    model.setParameter("C", 0.75f);
    model.update();
    std::vector<float> expected;
    // Bits 0, 1 and 2 of k select the upper key of A, B and C. For k = 5 that gives 0.5 * 0.75 *
    // 0.75 = 0.28125.
    for (int k = 0; k < 8; ++k)
        expected.push_back(((k & 1) ? 0.5f : 0.5f) * ((k & 2) ? 0.25f : 0.75f) * ((k & 4) ? 0.75f : 0.25f));
    expectWeights(probedWeights(model, 0), expected);
}
