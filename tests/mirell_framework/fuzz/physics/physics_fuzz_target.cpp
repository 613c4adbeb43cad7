// Arbitrary bytes through the physics file reader, then frames of evaluation on a
// small model, with ordinary, zero, negative and large time steps and a NaN
// parameter now and then. No parameter may ever become NaN or infinite.

#include "../../physics/physics_test_model.h"
#include "fuzz_framework.h"
#include "mirell_framework/physics/mirell_physics.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace Pelora::Mirell::Framework;

namespace {

// One moc for every input; each input gets a fresh model, so the ids it makes up
// do not pile up as virtual parameters of one model.
MirellMoc& fuzzMoc()
{
    static MirellMoc* moc = [] {
        const Moc3Writer::FileBytes bytes = PhysicsTest::writeTestMoc({{"ParamAngleX", -30, 30, 0},
                                                                       {"ParamAngleZ", -30, 30, 0},
                                                                       {"ParamBodyX", -10, 10, 0},
                                                                       {"ParamHairFront", -1, 1, 0},
                                                                       {"ParamHairBack", -1, 1, 0},
                                                                       {"ParamSkirt", 0, 1, 0.5f}});
        return MirellMoc::Create(bytes.data(), bytes.size());
    }();
    return *moc;
}

void requireFiniteParameters(const MirellModel& model)
{
    for (int i = 0; i < model.GetParameterCount(); ++i) {
        if (!std::isfinite(model.GetParameterValues()[i]))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FrameworkFuzz::startFrameworkOnce();
    MirellPhysics* physics = MirellPhysics::Create(reinterpret_cast<const char*>(data), size);
    if (!physics)
        return 0;
    MirellModel& model = *fuzzMoc().CreateModel();
    const float steps[] = {1.0f / 30.0f, 1.0f / 30.0f, 0.0f, 1.0f / 60.0f, -1.0f / 30.0f, 3.0f, 1.0f / 30.0f};
    const float angles[] = {0.0f, 30.0f, -30.0f, 12.5f, 45.0f, std::numeric_limits<float>::quiet_NaN(), -7.0f};
    const int frames = 24;
    for (int frame = 0; frame < frames; ++frame) {
        const int pick = frame % 7;
        float* values = model.GetParameterValues();
        values[0] = angles[pick];
        values[1] = angles[(pick + 3) % 7];
        values[2] = float(frame % 5) - 2.0f;
        physics->Evaluate(&model, steps[pick]);
        values[0] = 0.0f; // the NaN input is ours, not the physics'
        values[1] = 0.0f;
        requireFiniteParameters(model);
    }
    MirellMoc::DeleteModel(&model);
    MirellPhysics::Delete(physics);
    return 0;
}
