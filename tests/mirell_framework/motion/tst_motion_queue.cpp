// The motion queue: cross-fades between motions started one after another,
// deletion of finished entries, events, auto-delete, and the motion manager's
// clock and priorities.

#include "framework_test_support.h"
#include "mirell_framework/motion/mirell_motion_manager.h"
#include "motion_test_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MotionTest;

namespace {

// Holds ParamA at `value` for 100 s, with the default fades of 1 s.
MotionPtr holdParamA(int value)
{
    const std::string points = std::to_string(value);
    return createMotion(motionFile(
        "[" + curve("Parameter", "ParamA", "[0, " + points + ", 0, 100, " + points + "]") + "]", R"("Duration": 100)"));
}

} // namespace

TEST(MotionQueue, EmptyManagerIsFinished)
{
    TestModel model;
    MirellMotionManager manager;
    EXPECT_TRUE(manager.IsFinished());
    ASSERT_TRUE(manager.ReserveMotion(2));
    EXPECT_FALSE(manager.UpdateMotion(model.get(), 0.1f));
    EXPECT_EQ(manager.GetCurrentPriority(), 0);
    EXPECT_EQ(manager.GetUserTimeSeconds(), 0.1f);
    EXPECT_EQ(manager.StartMotion(nullptr, false, 0.0f), InvalidMotionQueueEntryHandle);
    EXPECT_EQ(manager.StartMotionPriority(nullptr, false, 3), InvalidMotionQueueEntryHandle);
    EXPECT_EQ(manager.GetReservePriority(), 2);
    EXPECT_TRUE(manager.IsFinished());
}

// A holds ParamA at 10 and B at 20, both for 100 s with fades of 1 s; A is queued.
class MotionQueueCrossFade : public testing::Test
{
protected:
    TestModel model;
    MotionPtr a = holdParamA(10);
    MotionPtr b = holdParamA(20);
    MirellMotionManager manager;
    const MirellMotionQueueEntryHandle handleA = manager.StartMotion(a.get(), false, 0.0f);
};

// B starts at manager time 10 while A plays: A ends at 11 and fades out over that
// second while B fades in; A is deleted on the first update after 11.
TEST_F(MotionQueueCrossFade, StartingAMotionCrossFadesFromTheOthers)
{
    EXPECT_TRUE(manager.UpdateMotion(model.get(), 0.0f));
    EXPECT_TRUE(manager.UpdateMotion(model.get(), 10.0f));
    EXPECT_EQ(manager.GetMotionQueueEntry(handleA)->GetEndTime(), 100.0f);

    const MirellMotionQueueEntryHandle handleB = manager.StartMotion(b.get(), false, manager.GetUserTimeSeconds());
    EXPECT_NE(handleB, handleA);
    EXPECT_EQ(manager.GetMotionQueueEntry(handleA)->GetEndTime(), 11.0f);
    EXPECT_FALSE(manager.GetMotionQueueEntry(handleB)->IsStarted());

    struct Step
    {
        float clock;
        float weightA; // -1: A has been deleted
        float weightB;
        float paramA;
    };
    const std::vector<Step> steps = {
        {10.5f, 0.5f, 0.0f, 5.0f},               // A half out, B starts
        {11.0f, 0.0f, 0.5f, 10.0f},              // A out (still listed), B half in
        {11.25f, -1.0f, 0.8535534f, 17.071068f}, // A deleted
        {11.5f, -1.0f, 1.0f, 20.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.clock);
        model.set("ParamA", 0.0f);
        manager.UpdateMotion(model.get(), step.clock - manager.GetUserTimeSeconds());
        const MirellMotionQueueEntry* entryA = manager.GetMotionQueueEntry(handleA);
        if (step.weightA < 0.0f) {
            EXPECT_EQ(entryA, nullptr);
        } else {
            ASSERT_NE(entryA, nullptr);
            EXPECT_NEAR(entryA->GetStateWeight(), step.weightA, 1e-5f);
        }
        EXPECT_NEAR(manager.GetMotionQueueEntry(handleB)->GetStateWeight(), step.weightB, 1e-5f);
        EXPECT_NEAR(model.value("ParamA"), step.paramA, 1e-4f);
    }
    EXPECT_EQ(manager.GetMotionQueueEntry(handleB)->GetStartTime(), 10.5f);
}

// Starting with a user time far below the manager's clock (0 at clock 100) ends
// the playing motion at 0 + its fade-out: already past, so it adds nothing and is
// deleted by the next update, while the new motion starts at the manager's clock.
TEST_F(MotionQueueCrossFade, StartWithAUserTimeFarBelowTheClock)
{
    manager.UpdateMotion(model.get(), 50.0f);
    manager.UpdateMotion(model.get(), 50.0f);
    const MirellMotionQueueEntryHandle handleB = manager.StartMotion(b.get(), false, 0.0f);
    EXPECT_EQ(manager.GetMotionQueueEntry(handleA)->GetEndTime(), 1.0f);

    model.set("ParamA", 3.0f);
    manager.UpdateMotion(model.get(), 0.5f);
    EXPECT_EQ(manager.GetMotionQueueEntry(handleA), nullptr);
    EXPECT_EQ(model.value("ParamA"), 3.0f); // A at weight 0, B on its first update
    const MirellMotionQueueEntry* entryB = manager.GetMotionQueueEntry(handleB);
    ASSERT_NE(entryB, nullptr);
    EXPECT_EQ(entryB->GetStartTime(), 100.5f);
    EXPECT_EQ(entryB->GetEndTime(), 200.5f);
}

TEST(MotionQueue, FinishedEntriesAreDeletedAndAutoDeleteTakesTheMotion)
{
    TestModel model;
    id("EyeBlink"); // interned by the first update, and kept for the life of the process
    id("LipSync");
    const long before = FrameworkTest::liveAllocations();
    {
        MotionPtr shared = holdParamA(10);
        MirellMotionManager manager;
        const MirellMotionQueueEntryHandle first = manager.StartMotion(shared.get(), false, 0.0f);
        const MirellMotionQueueEntryHandle second = manager.StartMotion(shared.get(), false, 0.0f);
        EXPECT_NE(first, second);
        manager.UpdateMotion(model.get(), 0.5f); // the first was faded out at 0 + 1
        manager.UpdateMotion(model.get(), 1.0f);
        EXPECT_EQ(manager.GetMotionQueueEntry(first), nullptr);
        ASSERT_NE(manager.GetMotionQueueEntry(second), nullptr);
        EXPECT_FALSE(manager.IsFinished());

        // Owned by the queue: deleted with its entry, here by the manager itself.
        const std::string file = motionFile("[]", R"("Duration": 100)");
        manager.StartMotion(MirellMotion::Create(file.data(), file.size()), true, manager.GetUserTimeSeconds());
    }
    EXPECT_EQ(FrameworkTest::liveAllocations(), before);

    // An auto-delete motion that ends is deleted with its entry by the update.
    MirellMotionManager manager;
    const std::string file = motionFile("[]", R"("Duration": 1)");
    manager.StartMotion(MirellMotion::Create(file.data(), file.size()), true, 0.0f);
    const long playing = FrameworkTest::liveAllocations();
    manager.UpdateMotion(model.get(), 0.5f);
    EXPECT_FALSE(manager.IsFinished());
    manager.UpdateMotion(model.get(), 1.0f);
    EXPECT_TRUE(manager.IsFinished());
    EXPECT_LT(FrameworkTest::liveAllocations(), playing);
}

// Events fire once, on the first update whose motion time reaches them, in file
// order, with the manager's custom data.
TEST(MotionQueue, EventsFireOnce)
{
    struct Fired
    {
        std::vector<std::string> values;
        std::vector<float> clocks;
    } fired;
    TestModel model;
    MotionPtr motion = createMotion(motionFile(
        "[]", R"("Duration": 3)",
        R"([{"Time": 0.5, "Value": "Half"}, {"Time": 1.25, "Value": "One"}, {"Time": 1.5, "Value": "Two"}])"));
    ASSERT_TRUE(motion);
    MirellMotionManager manager;
    manager.SetEventCallback(
        [](const MirellMotionQueueManager* caller, const mrlString& value, void* data) {
            auto* record = static_cast<Fired*>(data);
            record->values.emplace_back(value.GetRawString());
            record->clocks.push_back(caller->GetUserTimeSeconds());
        },
        &fired);
    manager.StartMotion(motion.get(), false, 0.0f);
    for (float dt : {0.25f, 0.25f, 0.25f, 0.25f, 1.0f, 0.25f})
        manager.UpdateMotion(model.get(), dt);
    // Started at 0.25: 0.5 is reached at clock 0.75; 1.25 and 1.5 both in the jump to 2.
    EXPECT_EQ(fired.values, (std::vector<std::string>{"Half", "One", "Two"}));
    EXPECT_EQ(fired.clocks, (std::vector<float>{0.75f, 2.0f, 2.0f}));

    // Without a callback the events are dropped.
    manager.SetEventCallback(nullptr);
    manager.StartMotion(motion.get(), false, manager.GetUserTimeSeconds());
    for (int i = 0; i < 8; ++i)
        manager.UpdateMotion(model.get(), 0.25f);
    EXPECT_EQ(fired.values.size(), 3u);
}

TEST(MotionQueue, PrioritiesAreReservedStartedAndReleased)
{
    TestModel model;
    MotionPtr motion = createMotion(motionFile("[]", R"("Duration": 1, "FadeInTime": 0, "FadeOutTime": 0)"));
    ASSERT_TRUE(motion);
    MirellMotionManager manager;
    manager.UpdateMotion(model.get(), 5.0f);

    EXPECT_TRUE(manager.ReserveMotion(2));
    EXPECT_FALSE(manager.ReserveMotion(2)); // already reserved
    EXPECT_FALSE(manager.ReserveMotion(1));
    const MirellMotionQueueEntryHandle handle = manager.StartMotionPriority(motion.get(), false, 2);
    EXPECT_EQ(manager.GetCurrentPriority(), 2);
    EXPECT_EQ(manager.GetReservePriority(), 0);
    EXPECT_FALSE(manager.ReserveMotion(2)); // playing at that priority
    EXPECT_TRUE(manager.ReserveMotion(3));

    manager.UpdateMotion(model.get(), 0.5f);
    EXPECT_EQ(manager.GetMotionQueueEntry(handle)->GetStartTime(), 5.5f); // the clock, not 0
    EXPECT_EQ(manager.GetCurrentPriority(), 2);
    manager.UpdateMotion(model.get(), 1.0f);
    EXPECT_TRUE(manager.IsFinished());
    EXPECT_EQ(manager.GetCurrentPriority(), 0);
    EXPECT_EQ(manager.GetReservePriority(), 3);
    manager.SetReservePriority(0);
    EXPECT_TRUE(manager.ReserveMotion(1));
}

// An owner about to delete a playing motion detaches it from its entry; the
// manager then drops the entry instead of playing a deleted motion.
TEST_F(MotionQueueCrossFade, DetachedMotionsAreDropped)
{
    const MirellMotionQueueEntryHandle handleB = manager.StartMotion(b.get(), false, 0.0f);
    manager.GetMotionQueueEntry(handleB)->SetMotion(nullptr);
    EXPECT_TRUE(manager.UpdateMotion(model.get(), 0.1f)); // A still plays
    EXPECT_EQ(manager.GetMotionQueueEntry(handleB), nullptr);

    manager.GetMotionQueueEntry(handleA)->SetMotion(nullptr);
    EXPECT_TRUE(manager.IsFinished());
    EXPECT_EQ(manager.GetMotionQueueEntry(handleA), nullptr);
}
