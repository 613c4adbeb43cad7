// MirellPose over a model written by our moc3 writer: reset, cross-fades, caps of
// the outgoing parts, links, changes of model and ids the model lacks.

#include "framework_test_support.h"
#include "pose_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace PoseTest;

namespace {

constexpr float FrameSeconds = 0.1f;

// After the first update (the reset) A is shown; then B is selected.
void selectB(SwitchModel& loaded, MirellPose& pose)
{
    // The first update with a model resets it and overwrites the switch parameters, so the
    // switches must be set after this call. The fade itself only starts with the caller's next
    // update.
    pose.UpdateParameters(loaded.model, FrameSeconds);
    loaded.setParameter("A", 0.0f);
    loaded.setParameter("B", 1.0f);
}

} // namespace

TEST(MirellPoseFade, IncomingPartFadesInOverTheFadeTimeWhileTheOutgoingOneIsCapped)
{
    // Fade time 0.5 s and frames of 0.1 s: B gains 0.2 per frame; A is capped by
    // the back-opacity limit for B's opacity (never raised again).
    struct Frame
    {
        float incoming, outgoing;
    };
    // The cap is 1 - o for B's opacity o, unless o * (1 - o) exceeds 0.15; then it is 1 - 0.15 /
    // (1 - o). For 0.4 the product is 0.24, which gives 1 - 0.15 / 0.6 = 0.75. At 1.0 the product
    // is 0, so A ends at exactly 1 - 1 = 0.
    const std::vector<Frame> frames = {{0.2f, 0.8125f}, {0.4f, 0.75f}, {0.6f, 0.625f}, {0.8f, 0.25f}, {1.0f, 0.0f}};
    SwitchModel loaded;
    PosePointer pose = createPose(R"({"Groups": [[{"Id": "A"}, {"Id": "B"}]]})");
    ASSERT_TRUE(pose);
    selectB(loaded, *pose);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("after update " + std::to_string(i + 1));
        pose->UpdateParameters(loaded.model, FrameSeconds);
        EXPECT_NEAR(loaded.opacity("B"), frames[i].incoming, 1e-6f);
        EXPECT_NEAR(loaded.opacity("A"), frames[i].outgoing, 1e-6f);
    }
    // The loop tolerates 1e-6, but a finished fade must land on exactly 1.
    EXPECT_EQ(loaded.opacity("B"), 1.0f);
}

TEST(MirellPoseFade, OutgoingPartsAreCappedByTheBackOpacityLimit)
{
    struct Case
    {
        float visible, cap;
    };
    // 0.5: back 0.25 > 0.15, so 1 - 0.15 / 0.5; 0.9: back 0.09 keeps 1 - o; 0.2: 1 - 0.15 / 0.8.
    const std::vector<Case> cases = {{0.5f, 0.7f}, {0.9f, 0.1f}, {0.2f, 0.8125f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("visible opacity " + std::to_string(c.visible));
        SwitchModel loaded;
        PosePointer pose = createPose(R"({"Groups": [[{"Id": "A"}, {"Id": "B"}, {"Id": "C"}, {"Id": "D"}]]})");
        selectB(loaded, *pose);
        // These opacities replace what the reset left. A and C start above each cap in the table
        // and must come down to it; D starts below even the smallest cap, 0.1, and must stay put.
        loaded.setOpacity("A", 1.0f);
        loaded.setOpacity("B", c.visible);
        loaded.setOpacity("C", 0.95f);
        loaded.setOpacity("D", 0.05f);
        pose->UpdateParameters(loaded.model, 0.0f); // no time passes: B keeps its opacity
        EXPECT_FLOAT_EQ(loaded.opacity("B"), c.visible);
        EXPECT_FLOAT_EQ(loaded.opacity("A"), c.cap);
        EXPECT_FLOAT_EQ(loaded.opacity("C"), c.cap);
        EXPECT_FLOAT_EQ(loaded.opacity("D"), 0.05f) << "an opacity below the cap is never raised";
    }
}

TEST(MirellPoseFade, TheFirstMemberAboveTheThresholdIsShown)
{
    struct Case
    {
        const char* name;
        float a, b, c;                         // switch parameters
        float expectedA, expectedB, expectedC; // opacities after one frame from 0.5 each
    };
    // A shown member goes from 0.5 to 0.7 in one frame. The cap is then 1 - 0.15 / 0.3 = 0.5, so
    // the others keep their 0.5; a plain 1 - o would have pulled them down to 0.3. In the first
    // case 0.001 itself does not count as above, and A jumps to 1 without a fade, which caps the
    // others at 0.
    const std::vector<Case> cases = {
        {"none above 0.001: the first member, fully", 0.0f, 0.001f, 0.0f, 1.0f, 0.0f, 0.0f},
        {"just above 0.001", 0.0f, 0.0f, 0.0011f, 0.5f, 0.5f, 0.7f},
        {"the first of two", 0.0f, 1.0f, 1.0f, 0.5f, 0.7f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchModel loaded;
        PosePointer pose = createPose(R"({"Groups": [[{"Id": "A"}, {"Id": "B"}, {"Id": "C"}]]})");
        // Uses up the reset, which would otherwise overwrite the parameters and opacities set
        // below.
        pose->UpdateParameters(loaded.model, FrameSeconds);
        const char* ids[] = {"A", "B", "C"};
        const float parameters[] = {c.a, c.b, c.c};
        for (int i = 0; i < 3; ++i) {
            loaded.setParameter(ids[i], parameters[i]);
            loaded.setOpacity(ids[i], 0.5f);
        }
        pose->UpdateParameters(loaded.model, FrameSeconds);
        EXPECT_NEAR(loaded.opacity("A"), c.expectedA, 1e-6f);
        EXPECT_NEAR(loaded.opacity("B"), c.expectedB, 1e-6f);
        EXPECT_NEAR(loaded.opacity("C"), c.expectedC, 1e-6f);
    }
}

TEST(MirellPoseFade, NegativeOrNaNStepsPauseAndAZeroFadeTimeSwitchesAtOnce)
{
    struct Case
    {
        const char* name;
        const char* file;
        float step;
        float expectedB;
    };
    // The last case combines a fade time of 0 with a step of 0, where dividing one by the other
    // would give NaN instead of a finished fade.
    const std::vector<Case> cases = {
        {"negative step counts as 0", R"({"Groups": [[{"Id": "A"}, {"Id": "B"}]]})", -0.3f, 0.0f},
        {"NaN step counts as 0", R"({"Groups": [[{"Id": "A"}, {"Id": "B"}]]})", std::numeric_limits<float>::quiet_NaN(),
         0.0f},
        {"fade time 0 switches at once", R"({"FadeInTime": 0, "Groups": [[{"Id": "A"}, {"Id": "B"}]]})", 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchModel loaded;
        PosePointer pose = createPose(c.file);
        selectB(loaded, *pose);
        pose->UpdateParameters(loaded.model, c.step);
        EXPECT_EQ(loaded.opacity("B"), c.expectedB);
        // Holds exactly at both ends: B at 0 leaves A uncapped at 1, and B at 1 caps A at 0.
        EXPECT_EQ(loaded.opacity("A"), 1.0f - c.expectedB);
    }
}

TEST(MirellPoseLinks, LinkedPartsFollowTheirMember)
{
    SwitchModel loaded;
    PosePointer pose = createPose(R"({"Groups": [[{"Id": "A", "Link": ["LA", "LB"]}, {"Id": "B", "Link": ["LC"]}]]})");
    // Differs from A's opacity on purpose, so the first pass of the loop shows that the reset
    // update already copies A's opacity to its link.
    loaded.setOpacity("LA", 0.3f);
    selectB(loaded, *pose);
    EXPECT_EQ(loaded.parameter("LA"), 1.0f) << "the reset sets a linked part's parameter";
    // The checks come before the update, so pass 0 sees the state after the reset and pass 5 sees
    // the finished fade. Links are compared exactly because they take their member's opacity
    // rather than fading on their own.
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(loaded.opacity("LA"), loaded.opacity("A"));
        EXPECT_EQ(loaded.opacity("LB"), loaded.opacity("A"));
        EXPECT_EQ(loaded.opacity("LC"), loaded.opacity("B"));
        pose->UpdateParameters(loaded.model, FrameSeconds);
    }
}

TEST(MirellPoseReset, EachModelStartsWithEveryGroupsFirstMember)
{
    SwitchModel first;
    SwitchModel second;
    PosePointer pose = createPose(R"({"Groups": [[{"Id": "A"}, {"Id": "B"}], [{"Id": "C"}, {"Id": "D"}]]})");
    const auto expectReset = [](SwitchModel& loaded) {
        EXPECT_EQ(loaded.opacity("A"), 1.0f);
        EXPECT_EQ(loaded.opacity("B"), 0.0f);
        EXPECT_EQ(loaded.opacity("C"), 1.0f);
        EXPECT_EQ(loaded.opacity("D"), 0.0f);
        EXPECT_EQ(loaded.parameter("A"), 1.0f);
        EXPECT_EQ(loaded.parameter("B"), 0.0f);
        EXPECT_EQ(loaded.parameter("C"), 1.0f);
        EXPECT_EQ(loaded.parameter("D"), 0.0f);
    };
    // A state that contradicts the reset: without one, B would be the member shown after the first
    // update.
    first.setParameter("B", 1.0f);
    first.setOpacity("B", 1.0f);
    {
        SCOPED_TRACE("first update");
        pose->UpdateParameters(first.model, FrameSeconds);
        expectReset(first);
    }

    // Move the first model away from its reset state, so that a second reset on returning to it
    // can be told from no reset at all.
    first.setParameter("A", 0.0f);
    first.setParameter("B", 1.0f);
    for (int frame = 0; frame < 5; ++frame)
        pose->UpdateParameters(first.model, FrameSeconds);
    EXPECT_EQ(first.opacity("B"), 1.0f);
    {
        SCOPED_TRACE("another model");
        pose->UpdateParameters(second.model, FrameSeconds);
        expectReset(second);
        EXPECT_EQ(first.opacity("B"), 1.0f) << "the other model is left alone";
    }
    {
        SCOPED_TRACE("back to the first model");
        // The pose starts over whenever the model differs from that of the previous update, even
        // if it has seen this model before: B's finished fade and its parameter of 1 are both
        // discarded.
        pose->UpdateParameters(first.model, FrameSeconds);
        expectReset(first);
    }
}

TEST(MirellPoseReset, IdsTheModelLacksActOnVirtualParts)
{
    SwitchModel loaded;
    PosePointer pose = createPose(R"({"Groups": [[{"Id": "Ghost"}, {"Id": "A", "Link": ["GhostLink", "LA"]}]]})");
    // No group or link in this pose names C, so its opacity must come through both updates
    // unchanged.
    const float untouched = loaded.opacity("C");
    selectB(loaded, *pose); // the reset shows Ghost
    EXPECT_EQ(loaded.opacity("Ghost"), 1.0f);
    EXPECT_EQ(loaded.opacity("A"), 0.0f);
    // An id without a real part gets an index at or past the part count, so it can hold an opacity
    // without touching a part of the model.
    EXPECT_GE(loaded.model->GetPartIndex(idOf("Ghost")), loaded.model->GetPartCount());

    // The pose does not mention B, which selectB switched on, so the group's own switches are set
    // here to move from Ghost to A.
    loaded.setParameter("Ghost", 0.0f);
    loaded.setParameter("A", 1.0f);
    pose->UpdateParameters(loaded.model, FrameSeconds);
    EXPECT_NEAR(loaded.opacity("A"), 0.2f, 1e-6f);
    // The missing part is capped like a real one: with A at 0.2 the product 0.16 exceeds 0.15,
    // which gives 1 - 0.15 / 0.8.
    EXPECT_NEAR(loaded.opacity("Ghost"), 0.8125f, 1e-6f);
    EXPECT_EQ(loaded.opacity("GhostLink"), loaded.opacity("A"));
    EXPECT_EQ(loaded.opacity("LA"), loaded.opacity("A"));
    EXPECT_EQ(loaded.opacity("C"), untouched);
}

TEST(MirellPoseReset, AnEmptyGroupLeavesTheNextGroupAlone)
{
    // Falling back on "the first member" of an empty group would show the next
    // group's first member, C, at once instead of fading it in.
    SwitchModel loaded;
    PosePointer pose = createPose(R"({"Groups": [[{"Id": "A"}, {"Id": "B"}], [], [{"Id": "C"}, {"Id": "D"}]]})");
    // The reset shows C; the five frames further down then fade it out completely in favour of D.
    pose->UpdateParameters(loaded.model, FrameSeconds);
    loaded.setParameter("C", 0.0f);
    loaded.setParameter("D", 1.0f);
    for (int frame = 0; frame < 5; ++frame)
        pose->UpdateParameters(loaded.model, FrameSeconds);
    // The next check only means something if C starts from 0, so the test stops here otherwise.
    ASSERT_EQ(loaded.opacity("C"), 0.0f);

    loaded.setParameter("C", 1.0f);
    loaded.setParameter("D", 0.0f);
    pose->UpdateParameters(loaded.model, FrameSeconds);
    // One ordinary fade step from 0. A value of 1 would mean that the empty group had shown C.
    EXPECT_NEAR(loaded.opacity("C"), 0.2f, 1e-6f);
    EXPECT_NEAR(loaded.opacity("D"), 0.8125f, 1e-6f);
    EXPECT_EQ(loaded.opacity("A"), 1.0f);
}
