// Reading physics files: what is kept, what is refused, and what is dropped.

#include "framework_test_support.h"
#include "physics_test_file.h"
#include "physics_test_model.h"

#include <gtest/gtest.h>

#include <string>

using namespace Pelora::Mirell::Framework;
using namespace PhysicsTest;

namespace {

// The manager interns ids, so equal text gives the same pointer and the tests can compare ids by
// address.
const MirellId* id(const char* text)
{
    return MirellFramework::GetIdManager()->GetId(text);
}

} // namespace

// A file is refused as a whole: no object comes back, one warning gives the reason, and nothing
// stays allocated. Text that does not parse and text with the wrong kind of root have different
// messages.
TEST(PhysicsFile, RefusesWhatIsNotAJsonObject)
{
    const struct
    {
        const char* name;
        std::string text;
        const char* warning;
    } cases[] = {
        {"truncated", R"({"Meta": {"PhysicsSettingCount": 1}, "PhysicsSettings": [{"Input": )",
         "[MRL][W]Failed to read the physics file: it is not valid JSON.\n"},
        {"empty", "", "[MRL][W]Failed to read the physics file: it is not valid JSON.\n"},
        {"blank", " \n\t", "[MRL][W]Failed to read the physics file: it is not valid JSON.\n"},
        {"array root", "[{\"Meta\": {}}]",
         "[MRL][W]Failed to read the physics file: its top level is not an object.\n"},
        {"number root", "12", "[MRL][W]Failed to read the physics file: its top level is not an object.\n"},
        {"string root", "\"physics\"", "[MRL][W]Failed to read the physics file: its top level is not an object.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long before = FrameworkTest::liveAllocations();
        // The log is shared, so it is emptied per case; otherwise the exact comparison below would
        // also see the warnings of earlier cases.
        FrameworkTest::clearLog();
        EXPECT_EQ(MirellPhysics::Create(c.text.data(), c.text.size()), nullptr);
        EXPECT_EQ(FrameworkTest::warningLines(), std::vector<std::string>{c.warning});
        // A truncated file fails after part of it has been parsed, so this also checks that
        // partial results are released.
        EXPECT_EQ(FrameworkTest::liveAllocations(), before);
    }
    FrameworkTest::clearLog();
    // A null buffer with a nonzero size must be refused before any byte is read.
    EXPECT_EQ(MirellPhysics::Create(nullptr, 16), nullptr);
    EXPECT_EQ(FrameworkTest::warningLines().size(), 1u);
}

TEST(PhysicsFile, ReadsEveryKeyAndRestsTheStrands)
{
    Setting hair;
    hair.normalization = {-10, 10, 1, -20, 30, 2};
    hair.inputs = {input("ParamAngleX", "X", 60, false), input("ParamAngleZ", "Angle", 40, true)};
    hair.outputs = {output("ParamHairFront", 2, "Angle", 1.5f, 80, true)};
    // The 7, 7 positions are decoys: the later particles must be placed from their radii, so a 7
    // showing up in x would mean that the file's position was used.
    hair.vertices = {vertex(1, 2, 1, 1, 1, 0), vertex(7, 7, 0.95f, 0.9f, 1.5f, 3), vertex(7, 7, 0.9f, 0.8f, 2, 4)};
    Setting skirt;
    skirt.inputs = {input("ParamBodyY", "Y", 100, false)};
    skirt.outputs = {output("ParamSkirt", 1, "X", 2, 50, false)};
    skirt.vertices = {vertex(0, 0, 1, 1, 1, 0), vertex(0, 5, 1, 1, 1, 5)};

    // Taken before the first creation, since that may add ids to the manager which outlive the
    // physics.
    const long before = FrameworkTest::liveAllocations();
    FrameworkTest::clearLog();
    PhysicsPointer physics = createPhysics(physicsFile({hair, skirt}));
    ASSERT_NE(physics, nullptr);
    EXPECT_TRUE(FrameworkTest::warningLines().empty());
    const PhysicsRig& rig = physics->GetRig();
    EXPECT_EQ(rig.Gravity.Y, -1.0f);

    ASSERT_EQ(rig.SettingCount, 2);
    const MirellPhysicsSubRig& first = rig.Settings[0];
    // Settings keep no entries of their own. They address ranges in arrays shared by the whole
    // rig, so the second one's bases, 2, 1 and 3, equal the first one's counts.
    const MirellPhysicsSubRig& second = rig.Settings[1];
    EXPECT_EQ(first.NormalizationPosition.Default, 1.0f);
    EXPECT_EQ(first.NormalizationAngle.Minimum, -20.0f);
    EXPECT_EQ(first.NormalizationAngle.Maximum, 30.0f);
    EXPECT_EQ(first.NormalizationAngle.Default, 2.0f);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<int>{first.InputCount, first.OutputCount, first.ParticleCount}),
              (std::vector<int>{2, 1, 3}));
    EXPECT_EQ((std::vector<int>{second.BaseInputIndex, second.BaseOutputIndex, second.BaseParticleIndex}),
              (std::vector<int>{2, 1, 3}));
    EXPECT_EQ((std::vector<int>{second.InputCount, second.OutputCount, second.ParticleCount}),
              (std::vector<int>{1, 1, 2}));

    const MirellPhysicsInput& angle = rig.Inputs[1];
    EXPECT_EQ(angle.Source.Id, id("ParamAngleZ"));
    EXPECT_EQ(angle.Source.TargetType, MirellPhysicsTargetType_Parameter);
    // Reading involves no model, so parameter indices stay at -1 until the physics is evaluated on
    // one.
    EXPECT_EQ(angle.SourceParameterIndex, -1);
    EXPECT_EQ(angle.Weight, 40.0f);
    EXPECT_EQ(angle.Type, MirellPhysicsSource_Angle);
    EXPECT_TRUE(angle.Reflect);
    EXPECT_FALSE(rig.Inputs[0].Reflect);
    // Index 2 is the first input of the second setting, after the two of the first.
    EXPECT_EQ(rig.Inputs[2].Type, MirellPhysicsSource_Y);

    const MirellPhysicsOutput& front = rig.Outputs[0];
    EXPECT_EQ(front.Destination.Id, id("ParamHairFront"));
    EXPECT_EQ(front.DestinationParameterIndex, -1);
    EXPECT_EQ(front.VertexIndex, 2);
    // The file's Scale lands here, for angles; the translation scale is a separate field.
    EXPECT_EQ(front.AngleScale, 1.5f);
    EXPECT_EQ(front.Weight, 80.0f);
    EXPECT_EQ(front.Type, MirellPhysicsSource_Angle);
    EXPECT_TRUE(front.Reflect);
    EXPECT_EQ(rig.Outputs[1].Type, MirellPhysicsSource_X);
    EXPECT_EQ(rig.Outputs[1].TranslationScale.X, 0.0f); // never read from the file

    // The first particle keeps its position from the file; the others line up along
    // y, each its radius beyond the one before, whatever the file says.
    const MirellPhysicsParticle* strand = &rig.Particles[0];
    EXPECT_EQ(strand[0].Position.X, 1.0f);
    EXPECT_EQ(strand[0].Position.Y, 2.0f);
    // The first particle's initial position stays at the origin even though its position, checked
    // just above, came from the file.
    EXPECT_EQ(strand[0].InitialPosition.Y, 0.0f);
    // Running sums of the radii: 0, 0 + 3, 3 + 4. The loop starts at 1, so the first entry is not
    // compared.
    const float restY[] = {0, 3, 7};
    for (int k = 1; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(strand[k].InitialPosition.X, 0.0f);
        EXPECT_EQ(strand[k].InitialPosition.Y, restY[k]);
        EXPECT_EQ(strand[k].Position.Y, restY[k]);
        EXPECT_EQ(strand[k].LastPosition.Y, restY[k]);
        // The strand starts with gravity y at 1, while the rig keeps the file's -1.
        EXPECT_EQ(strand[k].LastGravity.Y, 1.0f);
        EXPECT_EQ(strand[k].Velocity.X, 0.0f);
    }
    EXPECT_EQ(strand[1].Mobility, 0.95f);
    EXPECT_EQ(strand[1].Delay, 0.9f);
    EXPECT_EQ(strand[1].Acceleration, 1.5f);
    EXPECT_EQ(strand[2].Radius, 4.0f);
    // Particle 4 is the second setting's base, 3, plus 1. Its y is 5 and not 12, because the sum
    // of radii starts again with each strand.
    EXPECT_EQ(rig.Particles[4].InitialPosition.Y, 5.0f);

    // Everything but the interned ids goes back with the physics.
    physics.reset();
    // The rig and the references into it are gone from here on. Ids interned by the first load may
    // remain, hence the comparison with "at least".
    const long afterFirst = FrameworkTest::liveAllocations();
    EXPECT_GE(afterFirst, before);
    // The temporary is destroyed at the end of this statement. Its ids are already interned, so
    // this time the count must match exactly.
    createPhysics(physicsFile({hair, skirt}));
    EXPECT_EQ(FrameworkTest::liveAllocations(), afterFirst);
}

// Leaving keys out is not an error: the entries are still kept and counted. The type is the
// exception, which is why it is given here.
TEST(PhysicsFile, MissingValuesReadAsZeroAndFalse)
{
    // There is no Normalization, Source or Destination at all, so whole missing objects are
    // covered as well as single values.
    const std::string text = R"({"Meta": {"PhysicsSettingCount": 1, "TotalInputCount": 1, "TotalOutputCount": 1,
        "VertexCount": 2}, "PhysicsSettings": [{"Input": [{"Type": "X"}], "Output": [{"Type": "Angle"}],
        "Vertices": [{}, {"Radius": 2}]}]})";
    PhysicsPointer physics = createPhysics(text);
    ASSERT_NE(physics, nullptr);
    const PhysicsRig& rig = physics->GetRig();
    ASSERT_EQ(rig.SettingCount, 1);
    EXPECT_EQ(rig.Settings[0].NormalizationPosition.Maximum, 0.0f);
    EXPECT_EQ(rig.Inputs[0].Weight, 0.0f);
    EXPECT_FALSE(rig.Inputs[0].Reflect);
    EXPECT_EQ(rig.Inputs[0].Source.Id, id(""));
    EXPECT_EQ(rig.Outputs[0].VertexIndex, 0);
    EXPECT_EQ(rig.Outputs[0].AngleScale, 0.0f);
    EXPECT_EQ(rig.Particles[0].Mobility, 0.0f);
    EXPECT_EQ(rig.Particles[0].Position.X, 0.0f);
    // The radius alone places the particle: 0 + 2 = 2.
    EXPECT_EQ(rig.Particles[1].InitialPosition.Y, 2.0f);

    // An empty object is a valid file without settings, unlike the roots that are refused.
    PhysicsPointer empty = createPhysics("{}");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetRig().SettingCount, 0);
}

// The arrays hold no more than Meta allows; what does not fit is dropped with one
// warning, and the settings address only what was kept.
TEST(PhysicsFile, MetaCountsBoundTheArrays)
{
    // Used twice per file, so the full need is 2 settings, 4 inputs, 4 outputs and 6 vertices.
    Setting setting;
    setting.inputs = {input("In", "X", 100, false), input("In", "Y", 100, false)};
    setting.outputs = {output("Out", 1, "Angle", 1, 100, false), output("Out", 2, "Angle", 1, 100, false)};
    setting.vertices = {vertex(0, 0, 1, 1, 1, 0), vertex(0, 0, 1, 1, 1, 1), vertex(0, 0, 1, 1, 1, 1)};
    // Fits in an int, but reserving room for this many entries would take gigabytes. The capacity
    // checks below show that a large count reserves no more than the file holds.
    const int huge = 2000000000;
    // Room is handed out in file order. With 3 inputs the first setting takes 2 and the second
    // gets 1. With 1 output the first keeps 1 and the second none, so both warn. With 4 vertices
    // the second keeps 1, and its output aimed at vertex 1 then draws a second warning. Negative
    // counts act as 0.
    const struct
    {
        const char* name;
        Meta meta;
        int settingCount;
        std::vector<int> secondSettingCounts; // inputs, outputs, particles; empty when it is dropped
        std::vector<const char*> warnings;    // words each warning line holds
    } cases[] = {
        {"as needed", {2, 4, 4, 6}, 2, {2, 2, 3}, {}},
        {"larger than needed", {huge, huge, huge, huge}, 2, {2, 2, 3}, {}},
        {"too few inputs", {2, 3, 4, 6}, 2, {1, 2, 3}, {"setting 1: inputs dropped beyond Meta.TotalInputCount: 1.\n"}},
        {"too few outputs",
         {2, 4, 1, 6},
         2,
         {2, 0, 3},
         {"setting 0: outputs dropped beyond Meta.TotalOutputCount: 1.\n",
          "setting 1: outputs dropped beyond Meta.TotalOutputCount: 2.\n"}},
        {"too few vertices",
         {2, 4, 4, 4},
         2,
         {2, 2, 1},
         {"setting 1: vertices dropped beyond Meta.VertexCount: 2.\n",
          "setting 1: output 0 has the vertex index 1 outside its 1"}},
        {"too few settings", {1, 4, 4, 6}, 1, {}, {"has 2 settings, Meta.PhysicsSettingCount has room for 1"}},
        {"negative counts", {-1, -5, -5, -5}, 0, {}, {"has 2 settings, Meta.PhysicsSettingCount has room for 0"}},
    };
    // Has both ids the settings use, so the evaluation below works on real parameters and does not
    // skip them.
    TestModel model({{"In", -30, 30, 0}, {"Out", -10, 10, 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameworkTest::clearLog();
        PhysicsPointer physics = createPhysics(physicsFile({setting, setting}, c.meta));
        ASSERT_NE(physics, nullptr);
        const std::vector<std::string> lines = FrameworkTest::warningLines();
        // Asserted because the loop below indexes both lists with the same counter.
        ASSERT_EQ(lines.size(), c.warnings.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_NE(lines[i].find(c.warnings[i]), std::string::npos) << lines[i];

        const PhysicsRig& rig = physics->GetRig();
        ASSERT_EQ(rig.SettingCount, c.settingCount);
        EXPECT_LE(rig.Inputs.GetCapacity(), 4);
        EXPECT_LE(rig.Particles.GetCapacity(), 6);
        // An empty list means that the second setting was dropped, and then there is no
        // Settings[1] to look at.
        if (!c.secondSettingCounts.empty()) {
            const MirellPhysicsSubRig& second = rig.Settings[1];
            EXPECT_EQ((std::vector<int>{second.InputCount, second.OutputCount, second.ParticleCount}),
                      c.secondSettingCounts);
            // The last setting's range must end exactly at the end of the array: further would
            // address entries that were dropped, shorter would leave some without an owner.
            EXPECT_EQ(second.BaseInputIndex + second.InputCount, rig.Inputs.GetSize());
            EXPECT_EQ(second.BaseOutputIndex + second.OutputCount, rig.Outputs.GetSize());
            EXPECT_EQ(second.BaseParticleIndex + second.ParticleCount, rig.Particles.GetSize());
        }
        // Nothing is compared here. The frames walk the ranges that were cut short, where an index
        // past the kept entries could crash.
        for (int frame = 0; frame < 3; ++frame)
            physics->Evaluate(model.get(), 1.0f / 30.0f);
    }
}

// Type names must match exactly, case included. A bad entry is dropped alone, and its neighbours
// and the rest of the setting stay.
TEST(PhysicsFile, EntriesOfAnUnknownTypeAreDropped)
{
    const struct
    {
        const char* name;
        const char* typeText; // as written in the file, quotes included
        // A number and a missing key both appear as an empty name, since neither gives a string to
        // quote.
        const char* shown;
    } cases[] = {
        {"unknown word", R"("Rotation")", R"("Rotation")"},
        {"wrong case", R"("angle")", R"("angle")"},
        {"number", "2", R"("")"},
        {"missing", nullptr, R"("")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null type text leaves the key out altogether instead of writing an empty value.
        const std::string type = c.typeText ? std::string(R"(, "Type": )") + c.typeText : "";
        // Meta has room for both entries, so a drop can come only from the type. The bad entry
        // stands first, to show that the good one moves up.
        const std::string text = R"({"Meta": {"PhysicsSettingCount": 1, "TotalInputCount": 2, "TotalOutputCount": 2,
            "VertexCount": 2}, "PhysicsSettings": [{"Input": [{"Source": {"Id": "Bad"}, "Weight": 100)"
                                 + type + R"(}, {"Source": {"Id": "Good"}, "Weight": 100, "Type": "X"}],
            "Output": [{"Destination": {"Id": "Bad"}, "VertexIndex": 1)"
                                 + type + R"(}, {"Destination": {"Id": "Good"}, "VertexIndex": 1, "Type": "Angle"}],
            "Vertices": [{}, {"Radius": 1}]}]})";
        FrameworkTest::clearLog();
        PhysicsPointer physics = createPhysics(text);
        ASSERT_NE(physics, nullptr);
        const std::vector<std::string> lines = FrameworkTest::warningLines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], std::string("[MRL][W]Physics setting 0: input 0 has the unknown type ") + c.shown
                                + " and is dropped.\n");
        EXPECT_EQ(lines[1], std::string("[MRL][W]Physics setting 0: output 0 has the unknown type ") + c.shown
                                + " and is dropped.\n");
        const PhysicsRig& rig = physics->GetRig();
        // The count covers kept entries, and the good one sits at index 0, so a drop leaves no gap
        // in the arrays.
        EXPECT_EQ(rig.Settings[0].InputCount, 1);
        EXPECT_EQ(rig.Settings[0].OutputCount, 1);
        EXPECT_EQ(rig.Inputs[0].Source.Id, id("Good"));
        EXPECT_EQ(rig.Outputs[0].Destination.Id, id("Good"));
    }
}
