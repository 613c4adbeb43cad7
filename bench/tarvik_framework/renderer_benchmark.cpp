// The renderer's share of the CPU on the GUI thread, with the model live in a shown
// scene (run under a display; Qt3D renders meanwhile on its own threads): one 32 ms
// tick and building the entities, for the typical and the large generated model. A
// tick's time is split into counters, each in CPU time of the GUI thread: the model's
// update, the entities' update, Qt3D's hand-over (the events up to the end of the
// window's scene-graph synchronisation, which passes the changed nodes to Qt3D's back
// end) and the drawing of the frame that follows (on the GUI thread with the basic
// render loop; a software renderer makes it the largest share). The same frames with
// nothing updated give the floor of Qt3D's hand-over that no change adds to.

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
#include <QQuickView>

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

enum class Updates { Model, None };

void tick(benchmark::State& state, ModelGenerator::Preset preset, Updates updates)
{
    LiveScene live(preset);
    Pelora::Tarvik::Framework::Qt3D::Scene& scene = *live.scene.scene();
    auto& model = scene.currentModel()->model();
    Clock::duration modelUpdate{}, entitiesUpdate{}, handOver{}, drawing{};
    Clock::time_point synchronised;
    bool hasSynchronised = false;
    QObject::connect(
        &live.window.view(), &QQuickWindow::afterSynchronizing, &live.window.view(),
        [&] {
            if (!hasSynchronised)
                synchronised = Clock::now();
            hasSynchronised = true;
        },
        ::Qt::DirectConnection);
    for (auto _ : state) {
        hasSynchronised = false;
        const Clock::time_point start = Clock::now();
        if (updates == Updates::Model)
            model.update();
        const Clock::time_point modelDone = Clock::now();
        if (updates == Updates::Model)
            scene.modelEntity()->update();
        const Clock::time_point entitiesDone = Clock::now();
        QCoreApplication::processEvents();
        const Clock::time_point frameDone = Clock::now();
        modelUpdate += modelDone - start;
        entitiesUpdate += entitiesDone - modelDone;
        if (hasSynchronised) {
            handOver += synchronised - entitiesDone;
            drawing += frameDone - synchronised;
        } else {
            handOver += frameDone - entitiesDone;
        }
    }
    const auto perTick = benchmark::Counter::kAvgIterations;
    state.counters["model_us"] = benchmark::Counter(microseconds(modelUpdate), perTick);
    state.counters["entities_us"] = benchmark::Counter(microseconds(entitiesUpdate), perTick);
    state.counters["handover_us"] = benchmark::Counter(microseconds(handOver), perTick);
    state.counters["drawing_us"] = benchmark::Counter(microseconds(drawing), perTick);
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

BENCHMARK_CAPTURE(tick, typical, ModelGenerator::Preset::Typical, Updates::Model)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(tick, large, ModelGenerator::Preset::Large, Updates::Model)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(tick, typical_unchanged, ModelGenerator::Preset::Typical, Updates::None)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(tick, large_unchanged, ModelGenerator::Preset::Large, Updates::None)->Unit(benchmark::kMicrosecond);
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
