// One playback of a motion, update by update: fade weights and end times, curves
// with their own fades, part-opacity curves, ids the model lacks, eye blink and
// lip sync targets, looping and the end of a motion.

#include "framework_test_support.h"
#include "mirell_framework/motion/mirell_motion_queue_entry.h"
#include "motion_test_model.h"

#include <gtest/gtest.h>

#include <vector>

using namespace MotionTest;

namespace {

// Plays a motion built from JSON text against a small model and checks what each update leaves in
// the parameters and in the queue entry. The motion holds the curves and settings such as weight,
// offset, looping and effect targets, while the entry holds the times and state of one playback,
// so a fresh entry replays the same motion from its beginning. The first UpdateParameters call on
// an entry starts it at the given user time, and later calls measure from there. Curves blend over
// the value already in the model, which is why several tests set parameters back to 0 first.
const std::string constantA20 = curve("Parameter", "ParamA", "[0, 20, 0, 100, 20]");
// The list opens with a point as time and value, then gives a type code followed by its points:
// here (0, 0), code 0 for a straight line, and (2, 20), so the value at 1 s is 10.
const std::string rampA = curve("Parameter", "ParamA", "[0, 0, 0, 2, 20]"); // 0 to 20 over 2 s

} // namespace

// Duration 2 with the default fades of 1 s: in over the first second, out over
// the last, finished on the first update 2 s or more after the start.
TEST(MotionPlayback, FadeWeightAndEndTime)
{
    TestModel model;
    MotionPtr motion = createMotion(motionFile("[" + constantA20 + "]"));
    ASSERT_TRUE(motion);
    MirellMotionQueueEntry entry(motion.get(), false);

    struct Step
    {
        float userTime;
        float weight;
        bool finished;
    };
    // Both fades follow a half cosine, 0.5 - 0.5 * cos(pi * x). At 11.75, a quarter second before
    // the end at 12, x is 0.25 and the weight 0.1464466. At 11.99 the weight is about 0.00025,
    // which the tolerance of 1e-3 accepts as 0.
    const std::vector<Step> steps = {
        {10.0f, 0.0f, false},        {10.5f, 0.5f, false},  {11.0f, 1.0f, false}, {11.5f, 0.5f, false},
        {11.75f, 0.1464466f, false}, {11.99f, 0.0f, false}, {12.0f, 0.0f, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.userTime);
        // Starting from 0, the blended result is simply 20 * weight. Without the reset each step
        // would build on what the previous one left behind.
        model.set("ParamA", 0.0f);
        motion->UpdateParameters(model.get(), &entry, step.userTime);
        EXPECT_NEAR(entry.GetStateWeight(), step.weight, 1e-3f);
        EXPECT_EQ(entry.GetStateTime(), step.userTime);
        // The tolerance follows from the one on the weight: an error of 1e-3 there becomes 2e-2
        // when multiplied by the curve's 20.
        EXPECT_NEAR(model.value("ParamA"), 20.0f * step.weight, 2e-2f);
        EXPECT_EQ(entry.IsFinished(), step.finished);
    }
    EXPECT_TRUE(entry.IsStarted());
    EXPECT_EQ(entry.GetStartTime(), 10.0f);
    EXPECT_EQ(entry.GetFadeInStartTime(), 10.0f);
    EXPECT_EQ(entry.GetEndTime(), 12.0f);
    EXPECT_EQ(motion->GetLastWeight(), 0.0f);

    // A finished entry is left alone.
    model.set("ParamA", 0.0f);
    // A weight of 0 would leave the parameter at 0 as well, so the state time is what tells the
    // two apart: it stays at 12 instead of moving to 12.5.
    motion->UpdateParameters(model.get(), &entry, 12.5f);
    EXPECT_EQ(entry.GetStateTime(), 12.0f);
    EXPECT_EQ(model.value("ParamA"), 0.0f);
}

TEST(MotionPlayback, OffsetStartsPlaybackLater)
{
    TestModel model;
    MotionPtr motion = createMotion(motionFile("[" + rampA + "]", R"("Duration": 2, "FadeInTime": 0)"));
    ASSERT_TRUE(motion);
    // The offset moves the start back: a first update at 5 gives a start of 5 - 1 = 4 and an end
    // of 4 + 2 = 6, while the fade-in still counts from 5. Motion time is then 1, where the ramp
    // gives 10, and with a full second left the fade-out does not reduce it yet.
    motion->SetOffsetTime(1.0f);
    MirellMotionQueueEntry entry(motion.get(), false);
    motion->UpdateParameters(model.get(), &entry, 5.0f);
    EXPECT_EQ(entry.GetStartTime(), 4.0f);
    EXPECT_EQ(entry.GetFadeInStartTime(), 5.0f);
    EXPECT_EQ(entry.GetEndTime(), 6.0f);
    EXPECT_FLOAT_EQ(model.value("ParamA"), 10.0f);
}

// A curve with a fade of its own ignores the motion's fade on that side; a fade of
// 0 means none; the motion's weight applies in every case.
TEST(MotionPlayback, CurvesWithTheirOwnFades)
{
    TestModel model;
    const std::string curves = "[" + curve("Parameter", "ParamA", "[0, 10, 0, 100, 10]") + ", "
                               + curve("Parameter", "ParamB", "[0, 10, 0, 100, 10]", R"("FadeInTime": 0)") + ", "
                               + curve("Parameter", "ParamSlow", "[0, 10, 0, 100, 10]", R"("FadeInTime": 2)") + ", "
                               + curve("Parameter", "ParamHeld", "[0, 10, 0, 100, 10]", R"("FadeOutTime": 0)") + "]";
    // Four seconds keep the fades apart: the longest fade-in is over at 2 and the fade-outs begin
    // at 3, so each step below sees one side only.
    MotionPtr motion = createMotion(motionFile(curves, R"("Duration": 4)"));
    ASSERT_TRUE(motion);

    struct Step
    {
        float userTime;
        float weight;
        float a, b, slow, held;
    };
    // At 0.5 ParamSlow is a quarter through its 2 s fade-in and gets 10 * 0.1464466, while ParamA
    // is halfway through the motion's 1 s and gets 5. At 3.5 the fade-outs are half done, except
    // for ParamHeld, which has none and stays at 10. The last row repeats 0.5 s at motion weight
    // 0.5, which halves the four values.
    const std::vector<Step> steps = {
        {0.0f, 1.0f, 0.0f, 10.0f, 0.0f, 0.0f},
        {0.5f, 1.0f, 5.0f, 10.0f, 1.464466f, 5.0f},
        {3.5f, 1.0f, 5.0f, 5.0f, 5.0f, 10.0f},
        {0.5f, 0.5f, 2.5f, 5.0f, 0.732233f, 2.5f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "at " << step.userTime << ", weight " << step.weight);
        motion->SetWeight(step.weight);
        // Each step needs its own entry, since the last row goes back from 3.5 to 0.5. The update
        // at 0 only fixes the start time; what it writes is cleared before the update that is
        // checked.
        MirellMotionQueueEntry entry(motion.get(), false);
        motion->UpdateParameters(model.get(), &entry, 0.0f);
        for (const char* parameter : {"ParamA", "ParamB", "ParamSlow", "ParamHeld"})
            model.set(parameter, 0.0f);
        motion->UpdateParameters(model.get(), &entry, step.userTime);
        EXPECT_NEAR(model.value("ParamA"), step.a, 1e-4f);
        EXPECT_NEAR(model.value("ParamB"), step.b, 1e-4f);
        EXPECT_NEAR(model.value("ParamSlow"), step.slow, 1e-4f);
        EXPECT_NEAR(model.value("ParamHeld"), step.held, 1e-4f);
    }
}

// Part-opacity curves write the parameter of the same id, at full weight, and
// leave the part's opacity alone. Values are limited to the parameter's range.
TEST(MotionPlayback, PartOpacityCurveDrivesTheParameterOfTheSameId)
{
    TestModel model;
    MotionPtr motion = createMotion(
        motionFile("[" + curve("Parameter", "ParamB", "[0, 50, 0, 100, 50]", R"("FadeInTime": 0, "FadeOutTime": 0)")
                   + ", " + curve("PartOpacity", "PartArm", "[0, 0, 0, 100, 0]") + "]"));
    ASSERT_TRUE(motion);
    MirellMotionQueueEntry entry(motion.get(), false);
    const int part = model->GetPartIndex(id("PartArm"));
    motion->UpdateParameters(model.get(), &entry, 0.0f); // fade weight 0 on the first update
    EXPECT_EQ(entry.GetStateWeight(), 0.0f);
    EXPECT_EQ(model.value("PartArm"), 0.0f);
    EXPECT_EQ(model->GetPartOpacity(part), 1.0f);
    // With no fade on either side the curve applies its full 50 even on this first update, and the
    // range cuts it to 20.
    EXPECT_EQ(model.value("ParamB"), 20.0f);
}

TEST(MotionPlayback, IdsTheModelLacksNeverReachTheCoreArrays)
{
    TestModel model;
    MotionPtr motion = createMotion(motionFile("[" + curve("Parameter", "ParamGone", "[0, 40, 0, 100, 40]") + ", "
                                                   + curve("PartOpacity", "PartGone", "[0, 0.5, 0, 100, 0.5]") + "]",
                                               R"("Duration": 2, "FadeInTime": 0)"));
    ASSERT_TRUE(motion);
    // The values are copied because comparing through the pointer after the update would compare
    // the array with itself.
    const std::vector<float> before(model->GetParameterValues(), model->GetParameterValues() + 3);
    MirellMotionQueueEntry entry(motion.get(), false);
    motion->UpdateParameters(model.get(), &entry, 0.0f);
    EXPECT_EQ(model->GetParameterCount(), 3);
    EXPECT_EQ(std::vector<float>(model->GetParameterValues(), model->GetParameterValues() + 3), before);
    EXPECT_EQ(model.value("ParamGone"), 40.0f); // virtual: no range to limit it
    EXPECT_EQ(model.value("PartGone"), 0.5f);
    // The model's own indices run from 0 to 2, so 3 or more marks an id that has no place in the
    // core array.
    EXPECT_GE(model->GetParameterIndex(id("ParamGone")), 3);
}

// The EyeBlink model curve scales the eye-blink targets that have a parameter
// curve and drives the others itself; LipSync adds in the same way.
TEST(MotionPlayback, EyeBlinkAndLipSyncActOnTheirTargets)
{
    TestModel model;
    MotionPtr motion = createMotion(motionFile("[" + curve("Model", "EyeBlink", "[0, 0.5, 0, 100, 0.5]") + ", "
                                                   + curve("Model", "LipSync", "[0, 0.25, 0, 100, 0.25]") + ", "
                                                   + curve("Parameter", "ParamA", "[0, 10, 0, 100, 10]") + "]",
                                               R"("Duration": 2, "FadeInTime": 0)"));
    ASSERT_TRUE(motion);
    {
        MirellMotionQueueEntry entry(motion.get(), false);
        motion->UpdateParameters(model.get(), &entry, 0.0f);
        EXPECT_EQ(model.value("ParamA"), 10.0f); // no targets: the model curves do nothing
        EXPECT_EQ(model.value("ParamB"), 0.0f);
    }

    mrlVector<MirellIdHandle> eyeBlink;
    eyeBlink.PushBack(id("ParamA"));
    eyeBlink.PushBack(id("ParamB"));
    mrlVector<MirellIdHandle> lipSync;
    lipSync.PushBack(id("ParamA"));
    // The targets are stored on the motion, so the entry made below plays with them. ParamA has a
    // curve and is a target of both effects; ParamB is a blink target without a curve.
    motion->SetEffectIds(eyeBlink, lipSync);
    model.set("ParamA", 0.0f);
    MirellMotionQueueEntry entry(motion.get(), false);
    // Cleared here so that the check for an empty log covers this update alone: two blink targets
    // are within the limit and report nothing.
    FrameworkTest::clearLog();
    motion->UpdateParameters(model.get(), &entry, 0.0f);
    // The blink scales first and the lip sync adds afterwards: 10 * 0.5 + 0.25 = 5.25. The other
    // order would give 5.125.
    EXPECT_FLOAT_EQ(model.value("ParamA"), 10.0f * 0.5f + 0.25f);
    EXPECT_FLOAT_EQ(model.value("ParamB"), 0.5f);
    EXPECT_TRUE(FrameworkTest::loggedLines().empty());

    mrlVector<MirellIdHandle> many;
    // 70 targets exceed the limit of 64. Counting from 0, Blink63 is the last one driven and
    // Blink64 the first left out, while the log line reports the full 70.
    for (int i = 0; i < 70; ++i)
        many.PushBack(id(("Blink" + std::to_string(i)).c_str()));
    motion->SetEffectIds(many, lipSync);
    MirellMotionQueueEntry crowded(motion.get(), false);
    motion->UpdateParameters(model.get(), &crowded, 0.0f);
    EXPECT_EQ(FrameworkTest::loggedLines().back(), "[MRL][D]too many eye blink targets : 70\n");
    EXPECT_EQ(model.value("Blink63"), 0.5f);
    EXPECT_EQ(model.value("Blink64"), 0.0f); // beyond the first 64: untouched
}

TEST(MotionPlayback, LoopingMotionWrapsAndNeverFinishes)
{
    TestModel model;
    MotionPtr motion = createMotion(motionFile("[" + rampA + "]", R"("Duration": 2, "FadeInTime": 0)"));
    ASSERT_TRUE(motion);
    motion->SetIsLoop(true);
    // A looping motion reports -1 because it has no end; its real length has to come from
    // GetLoopDuration.
    EXPECT_EQ(motion->GetDuration(), -1.0f);
    EXPECT_EQ(motion->GetLoopDuration(), 2.0f);
    MirellMotionQueueEntry entry(motion.get(), false);

    struct Step
    {
        float userTime;
        float value;
        float startTime;
    };
    // At 2.5 the motion time passes 2 and wraps to 0.5, giving 5, and the start moves to the
    // update's own time, 2.5, rather than to the boundary at 2. So at 3.0 the motion time is 0.5
    // once more. At 9.0, 6.5 s after that start, three whole loops are removed at once and 0.5
    // remains again.
    const std::vector<Step> steps = {
        {0.0f, 0.0f, 0.0f}, {1.0f, 10.0f, 0.0f}, {2.5f, 5.0f, 2.5f}, {3.0f, 5.0f, 2.5f}, {9.0f, 5.0f, 9.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.userTime);
        motion->UpdateParameters(model.get(), &entry, step.userTime);
        EXPECT_FLOAT_EQ(model.value("ParamA"), step.value);
        EXPECT_EQ(entry.GetStartTime(), step.startTime);
        EXPECT_EQ(entry.GetFadeInStartTime(), step.startTime);
        EXPECT_FALSE(entry.IsFinished());
    }
    // With no end time there is nothing to fade out towards, so the default fade-out of 1 s never
    // lowers the values above.
    EXPECT_EQ(entry.GetEndTime(), -1.0f);
}

TEST(MotionPlayback, FinishedCallbackRunsOnceAtTheEnd)
{
    // The lambda below captures nothing, so it can pass its results out only through variables
    // with static storage.
    static int calls = 0;
    static AMirellMotion* finished = nullptr;
    // Statics outlive the test body; without the reset a repeated run in the same process would
    // start from the old count.
    calls = 0;
    const std::string file = motionFile("[" + constantA20 + "]", R"("Duration": 1)");
    MotionPtr motion(MirellMotion::Create(file.data(), file.size(), [](AMirellMotion* m) {
        ++calls;
        finished = m;
    }));
    ASSERT_TRUE(motion);
    TestModel model;
    MirellMotionQueueEntry entry(motion.get(), false);
    // Playback starts at 0 and ends at 1.0, where the callback runs. The updates at 1.5 and 2.0
    // find the entry finished and must not run it again.
    for (float u : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f})
        motion->UpdateParameters(model.get(), &entry, u);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(finished, motion.get());
}
