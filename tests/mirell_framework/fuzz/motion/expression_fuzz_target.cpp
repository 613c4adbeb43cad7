// Arbitrary bytes through the expression reader, then through playback on a
// small model: faded in frame by frame, replaced by itself (a cross-fade), and
// applied at weights from none to beyond full.

#include "fuzz_framework.h"
#include "fuzz_motion_model.h"
#include "mirell_framework/motion/mirell_expression_motion.h"
#include "mirell_framework/motion/mirell_motion_manager.h"
#include "mirell_framework/motion/mirell_motion_queue_entry.h"

#include <cstdint>

using namespace Pelora::Mirell::Framework;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FrameworkFuzz::startFrameworkOnce();
    MirellExpressionMotion* expression = MirellExpressionMotion::Create(reinterpret_cast<const char*>(data), size);
    if (!expression)
        return 0;
    {
        MotionFuzz::FuzzModel model;
        MirellMotionManager manager;
        manager.StartMotion(expression, false, 0.0f);
        for (float step : MotionFuzz::frameSteps) {
            manager.UpdateMotion(model.get(), step);
            if (step > 1.0f)
                manager.StartMotion(expression, false, manager.GetUserTimeSeconds());
        }

        for (float weight : {0.0f, 0.5f, 1.0f, 3.0f}) {
            expression->SetWeight(weight);
            MirellMotionQueueEntry entry(expression, false);
            expression->UpdateParameters(model.get(), &entry, 0.0f);
        }
    }
    AMirellMotion::Delete(expression);
    return 0;
}
