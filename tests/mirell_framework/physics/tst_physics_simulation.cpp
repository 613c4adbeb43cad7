// Evaluating physics on a model: inputs, the strands, and the outputs.

#include "framework_test_support.h"
#include "physics_test_file.h"
#include "physics_test_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using namespace Pelora::Mirell::Framework;
using namespace PhysicsTest;

namespace {

constexpr float frame = 1.0f / 30.0f;
// The bend, in radians, of the two-particle strand pulled to T.x = 5 in one frame
// with dt = 0: its particles end up at (5, 0) and (0.53, 8.94).
constexpr float pulledBend = 0.4636476f; // atan(1/2)

// Ranges the cases pick from: inputs, and outputs from -10 to 10.
std::vector<ParameterRange> parameters()
{
    return {{"Input", -30, 30, 0}, {"Tilt", -30, 30, 0},   {"Half", 0, 10, 5},
            {"Flat", 4, 4, 4},     {"Output", -10, 10, 0}, {"Other", -10, 10, 0}};
}

std::string restingVertex()
{
    return vertex(0, 0, 1, 1, 1, 0);
}

// A strand of two particles ten apart with an angle output on the second one.
Setting pendulum(const std::string& outputId, float scale, float weight)
{
    Setting setting;
    setting.inputs = {input("Input", "X", 100, true), input("Tilt", "Angle", 100, true)};
    setting.normalization.angleMinimum = -30;
    setting.normalization.angleMaximum = 30;
    setting.outputs = {output(outputId, 1, "Angle", scale, weight, false)};
    setting.vertices = {restingVertex(), vertex(0, 0, 0.95f, 0.9f, 1.5f, 10)};
    return setting;
}

} // namespace

// A single particle goes where the inputs put the strand, so it shows the
// normalized translation.
TEST(PhysicsInput, NormalizesParameterValuesIntoTheTranslation)
{
    const struct
    {
        const char* name;
        const char* parameter;
        float value;
        Normalization normalization;
        const char* type;
        float weight;
        bool reflect;
        MirellVector2 expected;
    } cases[] = {
        {"range end, not reflected", "Input", 30, {-10, 10, 0}, "X", 100, false, {-10, 0}},
        {"range end, reflected", "Input", 30, {-10, 10, 0}, "X", 100, true, {10, 0}},
        {"midpoint gives the default", "Input", 0, {-10, 10, 2}, "X", 100, true, {2, 0}},
        {"midpoint, not reflected", "Input", 0, {-10, 10, 2}, "X", 100, false, {-2, 0}},
        {"below the midpoint", "Input", -15, {-10, 10, 0}, "X", 100, true, {-5, 0}},
        {"beyond the range", "Input", 45, {-10, 10, 0}, "X", 100, true, {10, 0}},
        {"weight 50", "Input", 30, {-10, 10, 0}, "X", 50, true, {5, 0}},
        {"normalization ends swapped", "Input", 30, {10, -10, 0}, "X", 100, true, {10, 0}},
        {"default off centre, upper half", "Input", 15, {-10, 10, 4}, "X", 100, true, {7, 0}},
        {"default off centre, lower half", "Input", -15, {-10, 10, 4}, "X", 100, true, {-3, 0}},
        {"range not centred on 0", "Half", 0, {-10, 10, 0}, "X", 100, true, {-10, 0}},
        {"empty range", "Flat", 4, {-10, 10, 3}, "X", 100, true, {3, 0}},
        {"Y", "Input", 30, {-10, 10, 0}, "Y", 100, true, {0, 10}},
    };
    TestModel model(parameters());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Setting setting;
        setting.normalization = c.normalization;
        setting.inputs = {input(c.parameter, c.type, c.weight, c.reflect)};
        setting.vertices = {vertex(9, 9, 1, 1, 1, 0)};
        PhysicsPointer physics = createPhysics(physicsFile({setting}));
        model.value(c.parameter) = c.value;
        physics->Evaluate(model.get(), frame);
        const MirellVector2 position = physics->GetRig().Particles[0].Position;
        EXPECT_FLOAT_EQ(position.X, c.expected.X);
        EXPECT_FLOAT_EQ(position.Y, c.expected.Y);
    }
}

// The translation turns by minus the input angle, its y computed from the already
// turned x: (10, 0) turned by 30 degrees ends at (8.66, -4.33), not at (8.66, -5).
TEST(PhysicsInput, TranslationTurnsByTheAngleFromTheTurnedX)
{
    TestModel model(parameters());
    Setting setting = pendulum("Output", 1, 100);
    setting.vertices = {restingVertex()};
    PhysicsPointer physics = createPhysics(physicsFile({setting}));
    model.value("Input") = 30; // T.x = 10
    model.value("Tilt") = 30;  // 30 degrees
    physics->Evaluate(model.get(), frame);
    const MirellVector2 position = physics->GetRig().Particles[0].Position;
    EXPECT_NEAR(position.X, 8.660254f, 1e-5f);
    EXPECT_NEAR(position.Y, -4.330127f, 1e-5f);
}

// Pulled aside, or with gravity turned by a tilt, the strand swings and comes to
// rest hanging along gravity: its bend then is minus the tilt.
TEST(PhysicsStrand, PendulumSettlesUnderGravity)
{
    const struct
    {
        const char* name;
        float input;
        float tilt;
        float rest; // radians
    } cases[] = {
        {"pulled aside", 15, 0, 0.0f},
        {"gravity tilted by 30 degrees", 0, 30, -0.5235988f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model(parameters());
        PhysicsPointer physics = createPhysics(physicsFile({pendulum("Output", 1, 100)}));
        model.value("Input") = c.input;
        model.value("Tilt") = c.tilt;
        float largestSwing = 0.0f;
        for (int i = 0; i < 600; ++i) {
            physics->Evaluate(model.get(), frame);
            largestSwing = std::max(largestSwing, std::fabs(model.value("Output") - c.rest));
        }
        EXPECT_GT(largestSwing, 0.1f);
        EXPECT_NEAR(model.value("Output"), c.rest, 1e-3f);
        const MirellPhysicsParticle* strand = &physics->GetRig().Particles[0];
        const MirellVector2 segment = strand[1].Position - strand[0].Position;
        EXPECT_NEAR(std::sqrt(segment.X * segment.X + segment.Y * segment.Y), 10.0f, 1e-4f);
    }
}

// With dt = 0 the particles only keep their distance: velocities are neither used
// nor changed.
TEST(PhysicsStrand, ZeroTimeStepNeitherMovesByVelocityNorChangesIt)
{
    TestModel model(parameters());
    PhysicsPointer physics = createPhysics(physicsFile({pendulum("Output", 1, 100)}));
    model.value("Input") = 15;
    for (int i = 0; i < 5; ++i)
        physics->Evaluate(model.get(), frame);
    const MirellPhysicsParticle* strand = &physics->GetRig().Particles[0];
    const MirellVector2 velocity = strand[1].Velocity;
    const MirellVector2 before = strand[1].Position - strand[0].Position;
    ASSERT_GT(std::fabs(velocity.X), 0.1f);

    physics->Evaluate(model.get(), 0.0f);
    EXPECT_EQ(strand[1].Velocity.X, velocity.X);
    EXPECT_EQ(strand[1].Velocity.Y, velocity.Y);
    const MirellVector2 after = strand[1].Position - strand[0].Position;
    EXPECT_NEAR(after.X * before.Y - after.Y * before.X, 0.0f, 1e-4f); // same direction
    EXPECT_NEAR(after.X, before.X, 1e-4f);
}

// When gravity turns, a strand turns only a fifth of the way in one frame (the
// air resistance), again with y from the turned x: a 30 degree tilt with dt = 0
// bends it by 0.1059 radians, where a plain rotation would give 0.1047.
TEST(PhysicsStrand, AirResistanceSlowsTheTurnOfGravity)
{
    TestModel model(parameters());
    PhysicsPointer physics = createPhysics(physicsFile({pendulum("Output", 1, 100)}));
    model.value("Tilt") = 30;
    physics->Evaluate(model.get(), 0.0f);
    EXPECT_NEAR(model.value("Output"), -0.10587f, 2e-5f);
    const MirellVector2 gravity = physics->GetRig().Particles[1].LastGravity;
    EXPECT_NEAR(gravity.X, 0.5f, 1e-6f);
    EXPECT_NEAR(gravity.Y, 0.8660254f, 1e-6f);
}

// A particle with no radius has no direction from the one before it: it sits on
// that particle instead of turning into NaN.
TEST(PhysicsStrand, ParticleWithoutRadiusSitsOnThePreviousOne)
{
    TestModel model(parameters());
    Setting setting = pendulum("Output", 1, 100);
    setting.vertices = {restingVertex(), vertex(0, 0, 1, 1, 0, 0), vertex(0, 0, 1, 1, 1, 10)};
    PhysicsPointer physics = createPhysics(physicsFile({setting}));
    const MirellPhysicsParticle* strand = &physics->GetRig().Particles[0];
    for (float input : {0.0f, 15.0f, 15.0f}) {
        model.value("Input") = input;
        physics->Evaluate(model.get(), frame);
        EXPECT_EQ(strand[1].Position.X, strand[0].Position.X);
        EXPECT_EQ(strand[1].Position.Y, strand[0].Position.Y);
        EXPECT_TRUE(std::isfinite(strand[2].Position.X));
    }
}

// The threshold is 0.001 of the position normalization maximum: with 1000 it is 1,
// and the particle, left 0.0006 beside the axis, snaps onto it even with dt = 0.
TEST(PhysicsStrand, SmallXSnapsToZero)
{
    TestModel model(parameters());
    Setting setting = pendulum("Output", 1, 100);
    setting.normalization.positionMinimum = -1000;
    setting.normalization.positionMaximum = 1000;
    PhysicsPointer physics = createPhysics(physicsFile({setting}));
    model.value("Input") = 0.015f; // T.x = 0.5
    physics->Evaluate(model.get(), 0.0f);
    const MirellPhysicsParticle* strand = &physics->GetRig().Particles[0];
    EXPECT_NEAR(strand[0].Position.X, 0.5f, 1e-5f);
    EXPECT_EQ(strand[1].Position.X, 0.0f);
}

// The strand pulled to T.x = 5 with dt = 0 holds its shape, so each frame shows
// the weighting alone.
TEST(PhysicsOutput, WeightMovesPartOfTheWayEachFrame)
{
    const struct
    {
        const char* name;
        const char* type;
        float weight;
        float start;
        float value; // what the output computes
    } cases[] = {
        {"angle, weight 50", "Angle", 50, 0, pulledBend},
        {"angle, weight 100", "Angle", 100, 3, pulledBend},
        {"x, weight 50", "X", 50, 4, 0},
        {"y, weight 100", "Y", 100, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model(parameters());
        Setting setting = pendulum("Output", 1, 100);
        setting.outputs = {output("Output", 1, c.type, 1, c.weight, false)};
        PhysicsPointer physics = createPhysics(physicsFile({setting}));
        model.value("Input") = 15;
        float expected = c.start;
        model.value("Output") = c.start;
        for (int i = 0; i < 4; ++i) {
            physics->Evaluate(model.get(), 0.0f);
            const float weight = c.weight / 100.0f;
            expected = weight >= 1.0f ? c.value : (1.0f - weight) * expected + weight * c.value;
            EXPECT_NEAR(model.value("Output"), expected, 1e-6f) << "frame " << i;
        }
    }
}

TEST(PhysicsOutput, ValuesBeyondTheRangeAreLimitedAndRecorded)
{
    const struct
    {
        const char* name;
        float scale;
        float written;
        float below;
        float exceeded;
    } cases[] = {
        {"below the minimum", -100, -10, -100 * pulledBend, 0},
        {"above the maximum", 100, 10, 0, 100 * pulledBend},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model(parameters());
        PhysicsPointer physics = createPhysics(physicsFile({pendulum("Output", c.scale, 100)}));
        model.value("Input") = 15;
        physics->Evaluate(model.get(), 0.0f);
        // A smaller bend is still out of range but does not replace the record.
        model.value("Input") = 6;
        physics->Evaluate(model.get(), 0.0f);
        EXPECT_EQ(model.value("Output"), c.written);
        const MirellPhysicsOutput& output = physics->GetRig().Outputs[0];
        EXPECT_NEAR(output.ValueBelowMinimum, c.below, 1e-4f);
        EXPECT_NEAR(output.ValueExceededMaximum, c.exceeded, 1e-4f);
    }
}

// A setting with fewer than two particles has no segment to measure: it moves its
// first particle (if any) and writes nothing, and the settings after it still work.
TEST(PhysicsStrand, SettingsWithoutSegmentsWriteNoOutputs)
{
    const struct
    {
        const char* name;
        std::vector<std::string> vertices;
    } cases[] = {
        {"one particle", {vertex(3, 3, 1, 1, 1, 0)}},
        {"no particle", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model(parameters());
        Setting short_ = pendulum("Output", 1, 100);
        short_.outputs = {output("Output", 0, "Angle", 1, 100, false), output("Output", 1, "Angle", 1, 100, false)};
        short_.vertices = c.vertices;
        PhysicsPointer physics = createPhysics(physicsFile({short_, pendulum("Other", 1, 100)}));
        model.value("Input") = 15;
        model.value("Output") = 7;
        physics->Evaluate(model.get(), 0.0f);
        EXPECT_EQ(model.value("Output"), 7.0f);
        EXPECT_NEAR(model.value("Other"), pulledBend, 1e-6f);
        if (!c.vertices.empty()) {
            EXPECT_FLOAT_EQ(physics->GetRig().Particles[0].Position.X, 5.0f);
        }
    }
}

// Evaluation stops at the first output whose vertex index lies outside the strand,
// so the outputs after it are not applied either; the file's reading says so.
TEST(PhysicsOutput, OutputsFromAnInvalidVertexIndexOnAreNotApplied)
{
    TestModel model(parameters());
    Setting setting = pendulum("Output", 1, 100);
    setting.outputs = {output("Output", 1, "Angle", 1, 100, false), output("Other", 2, "Angle", 1, 100, false),
                       output("Tilt", 1, "Angle", 1, 100, false)};
    FrameworkTest::clearLog();
    PhysicsPointer physics = createPhysics(physicsFile({setting}));
    EXPECT_EQ(FrameworkTest::loggedLines(),
              std::vector<std::string>{"[MRL][W]Physics setting 0: output 1 has the vertex index 2 outside its 2 "
                                       "particles; it and the outputs after it are not applied.\n"});
    model.value("Input") = 15;
    model.value("Other") = 7;
    physics->Evaluate(model.get(), 0.0f);
    EXPECT_NEAR(model.value("Output"), pulledBend, 1e-6f);
    EXPECT_EQ(model.value("Other"), 7.0f);
    EXPECT_EQ(model.value("Tilt"), 0.0f);
}

// Ids the model lacks get virtual indices beyond the core's arrays: such inputs
// and outputs are skipped, with one warning each on the first evaluation.
TEST(PhysicsParameters, IdsTheModelLacksAreSkipped)
{
    TestModel model(parameters());
    Setting setting = pendulum("Output", 1, 100);
    setting.inputs.push_back(input("NoSuchInput", "X", 100, true));
    setting.outputs = {output("NoSuchOutput", 1, "Angle", 1, 100, false), output("Output", 1, "Angle", 1, 100, false)};
    PhysicsPointer physics = createPhysics(physicsFile({setting}));
    model.value("Input") = 15;
    FrameworkTest::clearLog();
    physics->Evaluate(model.get(), 0.0f);
    EXPECT_EQ(FrameworkTest::loggedLines(),
              (std::vector<std::string>{
                  "[MRL][W]Physics input \"NoSuchInput\" is not a parameter of the model and is skipped.\n",
                  "[MRL][W]Physics output \"NoSuchOutput\" is not a parameter of the model and is skipped.\n"}));
    physics->Evaluate(model.get(), 0.0f);
    EXPECT_EQ(FrameworkTest::warningCount(), 2);

    EXPECT_FLOAT_EQ(physics->GetRig().Particles[0].Position.X, 5.0f);
    EXPECT_NEAR(model.value("Output"), pulledBend, 1e-6f);
    MirellModel& wrapper = *model.get();
    EXPECT_EQ(wrapper.GetParameterValue(MirellFramework::GetIdManager()->GetId("NoSuchOutput")), 0.0f);
    for (const char* untouched : {"Tilt", "Half", "Flat", "Other"})
        EXPECT_EQ(model.value(untouched), wrapper.GetParameterDefaultValues()[wrapper.GetParameterIndex(
                                              MirellFramework::GetIdManager()->GetId(untouched))])
            << untouched;
}

// One frame of NaN or infinity would stay in a strand for good. A NaN parameter
// reads as the middle of its range; a frame with a non-finite time step leaves
// the strand as it was. Either way evaluation goes on as if nothing had happened.
TEST(PhysicsEvaluate, NonFiniteFramesLeaveNoTrace)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* name;
        float input;
        float deltaTime;
        float twinInput; // what the twin sees in that frame
        bool twinSkips;  // whether the twin skips the frame
    } cases[] = {
        {"NaN parameter", nan, frame, 0, false},
        {"NaN time step", 15, nan, 15, true},
        {"infinite time step", 15, std::numeric_limits<float>::infinity(), 15, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model(parameters());
        TestModel twinModel(parameters());
        PhysicsPointer physics = createPhysics(physicsFile({pendulum("Output", 1, 100)}));
        PhysicsPointer twin = createPhysics(physicsFile({pendulum("Output", 1, 100)}));
        const auto bothEvaluate = [&](float input) {
            model.value("Input") = twinModel.value("Input") = input;
            physics->Evaluate(model.get(), frame);
            twin->Evaluate(twinModel.get(), frame);
        };
        for (int i = 0; i < 3; ++i)
            bothEvaluate(15);
        model.value("Input") = c.input;
        physics->Evaluate(model.get(), c.deltaTime);
        twinModel.value("Input") = c.twinInput;
        if (!c.twinSkips)
            twin->Evaluate(twinModel.get(), frame);
        EXPECT_EQ(model.value("Output"), twinModel.value("Output"));
        for (int i = 0; i < 3; ++i)
            bothEvaluate(15);
        EXPECT_EQ(model.value("Output"), twinModel.value("Output"));
        EXPECT_TRUE(std::isfinite(model.value("Output")));
    }
}

// Absurd numbers in the file may break a strand, but never put NaN or infinity
// into the model.
TEST(PhysicsEvaluate, AbsurdFileValuesNeverReachTheModel)
{
    const struct
    {
        const char* name;
        const char* vertex;
        const char* inputWeight;
        const char* outputWeight;
    } cases[] = {
        {"NaN radius", R"({"Mobility": 1, "Delay": 1, "Acceleration": 1, "Radius": -nan})", "100", "100"},
        {"infinite mobility", R"({"Mobility": 1e39, "Delay": 1, "Acceleration": 1, "Radius": 10})", "100", "100"},
        {"huge acceleration", R"({"Mobility": 1, "Delay": 3e38, "Acceleration": 3e38, "Radius": 10})", "100", "100"},
        {"zero radius", R"({"Mobility": 1, "Delay": 1, "Acceleration": 0, "Radius": 0})", "100", "100"},
        {"infinite input weight", R"({"Mobility": 1, "Delay": 1, "Acceleration": 1, "Radius": 10})", "-1e39", "100"},
        {"NaN output weight", R"({"Mobility": 1, "Delay": 1, "Acceleration": 1, "Radius": 10})", "100", "-nan"},
        {"infinite output weight", R"({"Mobility": 1, "Delay": 1, "Acceleration": 1, "Radius": 10})", "100", "-1e39"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = std::string(R"({"Meta": {"PhysicsSettingCount": 1, "TotalInputCount": 1,
            "TotalOutputCount": 1, "VertexCount": 2}, "PhysicsSettings": [{"Normalization": {"Position":
            {"Minimum": -10, "Maximum": 10}, "Angle": {"Minimum": -10, "Maximum": 10}}, "Input": [{"Source":
            {"Id": "Input"}, "Type": "X", "Reflect": true, "Weight": )")
                                 + c.inputWeight
                                 + R"(}], "Output": [{"Destination": {"Id": "Output"}, "VertexIndex": 1, "Scale": 1,
            "Type": "Angle", "Weight": )"
                                 + c.outputWeight + R"(}], "Vertices": [{}, )" + c.vertex + "]}]}";
        TestModel model(parameters());
        PhysicsPointer physics = createPhysics(text);
        ASSERT_NE(physics, nullptr);
        for (int i = 0; i < 20; ++i) {
            model.value("Input") = i % 2 ? 15.0f : -15.0f;
            physics->Evaluate(model.get(), frame);
            ASSERT_TRUE(std::isfinite(model.value("Output"))) << "frame " << i;
        }
    }
}

TEST(PhysicsEvaluate, AllocatesNothing)
{
    TestModel model(parameters());
    PhysicsPointer physics = createPhysics(physicsFile({pendulum("Output", 1, 100), pendulum("Other", 2, 50)}));
    const long before = FrameworkTest::liveAllocations();
    for (int i = 0; i < 100; ++i) {
        model.value("Input") = float(i % 30);
        physics->Evaluate(model.get(), frame);
    }
    EXPECT_EQ(FrameworkTest::liveAllocations(), before);
}
