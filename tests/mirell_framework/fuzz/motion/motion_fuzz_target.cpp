// Arbitrary bytes through the motion reader, then through playback on a small
// model: frame by frame in a motion manager with an event callback, cross-faded
// with itself, looping with eye-blink and lip-sync targets, and every curve
// evaluated at extreme times.

#include "fuzz_framework.h"
#include "fuzz_motion_model.h"
#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/motion/mirell_motion.h"
#include "mirell_framework/motion/mirell_motion_curve_evaluation.h"
#include "mirell_framework/motion/mirell_motion_manager.h"

#include <cstdint>
#include <initializer_list>
#include <limits>

using namespace Pelora::Mirell::Framework;

namespace {

// The last argument is the pointer handed to SetEventCallback, which must be an int that outlives
// the playback.
void readEvent(const MirellMotionQueueManager*, const mrlString& value, void* total)
{
    *static_cast<int*>(total) += value.GetLength();
}

// Load, update, save is the order of one frame: the values saved at its end are those that the
// next frame loads before the motion is applied.
void play(MirellMotionManager& manager, MirellModel* model)
{
    for (float step : MotionFuzz::frameSteps) {
        model->LoadParameters();
        manager.UpdateMotion(model, step);
        model->SaveParameters();
    }
}

// Goes through the framework's id manager, so the framework has to be started before the first
// call.
mrlVector<MirellIdHandle> ids(std::initializer_list<const char*> texts)
{
    mrlVector<MirellIdHandle> list;
    for (const char* text : texts)
        list.PushBack(MirellFramework::GetIdManager()->GetId(text));
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FrameworkFuzz::startFrameworkOnce();
    MirellMotion* motion = MirellMotion::Create(reinterpret_cast<const char*>(data), size);
    if (!motion)
        return 0;
    {
        // The inner scope ends the manager and the model before the motion is deleted, as the
        // manager still refers to it.
        MotionFuzz::FuzzModel model;
        MirellMotionManager manager;
        int eventText = 0;
        manager.SetEventCallback(readEvent, &eventText);
        // Passing false keeps ownership here: the same motion is started three times but deleted
        // once, at the end.
        manager.StartMotion(motion, false, 0.0f);
        play(manager, model.get());

        motion->SetIsLoop(true);
        motion->SetOffsetTime(0.5f);
        // Each list names a parameter that the model has; ParamMissing is one that it lacks.
        motion->SetEffectIds(ids({"ParamEyeLOpen", "ParamAngleX"}), ids({"ParamMouthOpenY", "ParamMissing"}));
        // Two starts in a row without an update between them, the second with time 0 instead of
        // the manager's clock.
        manager.StartMotion(motion, false, manager.GetUserTimeSeconds());
        manager.StartMotion(motion, false, 0.0f);
        play(manager, model.get());
    }

    // A reference into the motion, so the curves must be walked before Delete.
    const MotionData& motionData = motion->GetMotionData();
    const float extremes[] = {
        -std::numeric_limits<float>::max(),     -1.0f, 0.0f, 0.5f, 1e30f, std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN()};
    for (const MirellMotionCurve& curve : motionData.Curves) {
        for (float time : extremes)
            EvaluateCurve(motionData, curve, time);
    }
    motion->GetFiredEvent(-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
    AMirellMotion::Delete(motion);
    return 0;
}
