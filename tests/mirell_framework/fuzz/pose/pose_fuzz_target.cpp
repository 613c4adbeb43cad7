// Arbitrary bytes through the pose reader, then through updates on two models
// (so the pose resets on each change of model) with switch parameters taken from
// the input and time steps of every kind, and through the core's update.

#include "fuzz_framework.h"
#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/model/mirell_model.h"
#include "mirell_framework/model/mirell_moc.h"
#include "mirell_framework/pose/mirell_pose.h"
#include "switch_model.h"

#include <cstdint>
#include <limits>

using namespace Pelora::Mirell::Framework;

namespace {

MirellMoc* switchMoc()
{
    static MirellMoc* moc = [] {
        const Moc3Writer::FileBytes bytes = PoseTest::writeSwitchModel({"A", "B", "C", "D", "LA", "LB"});
        return MirellMoc::Create(bytes.data(), bytes.size());
    }();
    return moc;
}

// Sets each switch parameter of the model from one input byte: off, on or in between.
void selectFromInput(MirellModel& model, const std::uint8_t* data, std::size_t size, int round)
{
    for (int i = 0; i < model.GetParameterCount() && size > 0; ++i)
        model.SetParameterValue(i, float(data[(std::size_t(i) + std::size_t(round)) % size] % 3) * 0.5f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FrameworkFuzz::startFrameworkOnce();
    MirellPose* pose = MirellPose::Create(reinterpret_cast<const char*>(data), size);
    if (!pose)
        return 0;
    MirellModel* models[2] = {switchMoc()->CreateModel(), switchMoc()->CreateModel()};
    const float steps[] = {
        0.1f,   0.0f,   -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        1e-30f, 0.033f, 0.5f};
    int round = 0;
    for (const float step : steps) {
        MirellModel& model = *models[round % 3 == 2 ? 1 : 0];
        selectFromInput(model, data, size, round);
        pose->UpdateParameters(&model, step);
        model.Update();
        ++round;
    }
    for (MirellModel* model : models)
        MirellMoc::DeleteModel(model);
    MirellPose::Delete(pose);
    return 0;
}
