// The renderer's share of the CPU on the GUI thread, with the model live in a shown
// scene (run under a display; Qt3D renders meanwhile on its own threads): one 32 ms
// tick and building the entities, for the typical and the large generated model. A
// tick's time is split into counters: the model's update, the entities' update and
// Qt3D's hand-over (the events that pass the changed nodes to its back end), each
// in CPU time of the GUI thread: pinned to one core, the wall time of the hand-over
// would include the render threads drawing meanwhile.

#include "scene_window.h"
#include "typical_model_folder.h"

#include <benchmark/benchmark.h>
#include <tarvik/model/model.h>
#include <tarvik/qml_scene/pelora_scene.h>
#include <tarvik/qt/qt_model.h>
#include <tarvik/qt3d/model_build.h>
#include <tarvik/qt3d/model_entity.h>
#include <tarvik/qt3d/scene.h>
#include <tarvik/qt3d/render_loop.h>
#include <tarvik/qt3d/surface_format.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include <chrono>
#include <ctime>

namespace RendererBench {
namespace {

using Pelora::Tarvik::Framework::Qml::PeloraScene;

// CPU time of the calling thread.
struct ThreadClock
{
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock>;

    static time_point now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time_point(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
    }
};
using Clock = ThreadClock;

// A preset model shown in a window, its own timer stopped so the benchmark ticks it.
struct LiveScene
{
    explicit LiveScene(ModelGenerator::Preset preset)
        : window(scene.rootEntity(), QSize(640, 360))
    {
        window.show();
        scene.setSrc(QString::fromStdString(ModelBench::modelSettings(preset).string()));
        scene.scene()->stopUpdates();
        window.grabAfterFrames(3);
    }

    PeloraScene scene;
    SceneSnapshot::SceneWindow window;
};

double microseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::micro>(duration).count();
}

void tick(benchmark::State& state, ModelGenerator::Preset preset)
{
    LiveScene live(preset);
    Pelora::Tarvik::Framework::Qt3D::Scene& scene = *live.scene.scene();
    auto& model = scene.currentModel()->model();
    Clock::duration modelUpdate{}, entitiesUpdate{}, handOver{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        model.update();
        const Clock::time_point modelDone = Clock::now();
        scene.modelEntity()->update();
        const Clock::time_point entitiesDone = Clock::now();
        QCoreApplication::processEvents();
        const Clock::time_point handedOver = Clock::now();
        modelUpdate += modelDone - start;
        entitiesUpdate += entitiesDone - modelDone;
        handOver += handedOver - entitiesDone;
    }
    const auto perTick = benchmark::Counter::kAvgIterations;
    state.counters["model_us"] = benchmark::Counter(microseconds(modelUpdate), perTick);
    state.counters["entities_us"] = benchmark::Counter(microseconds(entitiesUpdate), perTick);
    state.counters["handover_us"] = benchmark::Counter(microseconds(handOver), perTick);
}

void buildEntities(benchmark::State& state)
{
    LiveScene live(ModelGenerator::Preset::Typical);
    Pelora::Tarvik::Framework::Qt3D::Scene& scene = *live.scene.scene();
    for (auto _ : state) {
        auto* entity =
            Pelora::Tarvik::Framework::Qt3D::buildModel(scene.shaders(), *scene.currentModel(), scene.sceneEntity());
        state.PauseTiming();
        delete entity;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(tick, typical, ModelGenerator::Preset::Typical)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(tick, large, ModelGenerator::Preset::Large)->Unit(benchmark::kMicrosecond);
BENCHMARK(buildEntities)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace RendererBench

int main(int argc, char** argv)
{
    Pelora::Tarvik::Framework::Qt3D::setupSurfaceFormat();
    Pelora::Tarvik::Framework::Qt3D::setupRenderLoop();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
