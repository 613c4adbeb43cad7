// One animation frame of the framework on a generated model of typical size:
// three motions of 60 curves cross-fading in turn, one expression, a physics rig of
// 10 settings with 4-particle strands and a pose of 3 groups. The frame is what the
// model's update does before the core takes over: restore the saved parameters,
// update the motions, save, update the expression, the pose and the physics.

#include "animation_files.h"
#include "framework_start.h"

#include <benchmark/benchmark.h>
#include <mirell_framework/framework/mirell_framework.h>
#include <mirell_framework/model/mirell_model.h>
#include <mirell_framework/model/mirell_moc.h>
#include <mirell_framework/motion/mirell_expression_motion.h>
#include <mirell_framework/motion/mirell_motion.h>
#include <mirell_framework/motion/mirell_motion_manager.h>
#include <mirell_framework/physics/mirell_physics.h>
#include <mirell_framework/pose/mirell_pose.h>
#include <model_generator/model_generator.h>
#include <moc3_writer/moc3_writer.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace AnimationBench {
namespace {

using namespace Pelora::Mirell::Framework;

template <typename T>
T* created(T* object, const char* what)
{
    if (!object)
        throw std::runtime_error(std::string("cannot create the ") + what);
    return object;
}

// The model and its animation, built once.
struct AnimatedModel
{
    AnimatedModel()
    {
        startFramework();
        const Moc3Writer::Model description =
            ModelGenerator::generateModel(ModelGenerator::presetParameters(ModelGenerator::Preset::Typical));
        const Moc3Writer::FileBytes bytes = Moc3Writer::writeMoc3(description);
        moc = created(MirellMoc::Create(bytes.data(), bytes.size()), "moc");
        model = created(moc->CreateModel(), "model");

        ModelIds ids;
        for (const auto& parameter : description.parameters)
            ids.parameters.push_back(parameter.id);
        for (const auto& part : description.parts)
            ids.parts.push_back(part.id);
        for (int seed = 0; seed < 3; ++seed) {
            const std::string text = motionFile(ids, 60, 3.0f, seed);
            motions.push_back(created(MirellMotion::Create(text.data(), text.size()), "motion"));
        }
        const std::string expressionText = expressionFile(ids);
        expression =
            created(MirellExpressionMotion::Create(expressionText.data(), expressionText.size()), "expression");
        const std::string physicsText = physicsFile(ids, 10, 4);
        physics = created(MirellPhysics::Create(physicsText.data(), physicsText.size()), "physics");
        const std::string poseText = poseFile(ids, 3);
        pose = created(MirellPose::Create(poseText.data(), poseText.size()), "pose");
        expressionManager.StartMotion(expression, false, 0.0f);
    }

    // One frame of `dt` seconds; a new motion starts every `motionPeriod` frames so
    // that two of them are always cross-fading.
    void frame(float dt)
    {
        if (frameCount++ % motionPeriod == 0)
            motionManager.StartMotion(motions[std::size_t(nextMotion++ % 3)], false,
                                      motionManager.GetUserTimeSeconds());
        model->LoadParameters();
        motionManager.UpdateMotion(model, dt);
        model->SaveParameters();
        expressionManager.UpdateMotion(model, dt);
        pose->UpdateParameters(model, dt);
        physics->Evaluate(model, dt);
    }

    MirellMoc* moc;
    MirellModel* model;
    std::vector<MirellMotion*> motions;
    MirellExpressionMotion* expression;
    MirellPhysics* physics;
    MirellPose* pose;
    MirellMotionManager motionManager;
    MirellMotionManager expressionManager;
    long frameCount = 0;
    long nextMotion = 0;
    static constexpr long motionPeriod = 45; // 1.5 s at 30 frames per second
};

// Parameters whose value the animation has moved away from the default.
int movedParameters(const MirellModel& model)
{
    int moved = 0;
    for (int i = 0; i < model.GetParameterCount(); ++i)
        moved += model.GetParameterValues()[i] != model.GetParameterDefaultValues()[i];
    return moved;
}

void animationFrame(benchmark::State& state)
{
    static AnimatedModel animated;
    for (int warm = 0; warm < 90; ++warm) // reach the steady cross-fading state
        animated.frame(1.0f / 30.0f);
    for (auto _ : state)
        animated.frame(1.0f / 30.0f);
    state.counters["moved_parameters"] = movedParameters(*animated.model);
    state.counters["parameters"] = animated.model->GetParameterCount();
}

BENCHMARK(animationFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace AnimationBench

BENCHMARK_MAIN();
