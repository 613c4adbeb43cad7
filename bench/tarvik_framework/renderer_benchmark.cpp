// The renderer's share of the CPU on the GUI thread, with the model live in a shown
// scene (run under a display; Qt3D renders meanwhile on its own threads): one 32 ms
// tick (the framework update and the entities' update) and building the entities.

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

namespace RendererBench {
namespace {

using Pelora::Tarvik::Framework::Qml::PeloraScene;

// The typical model shown in a window, its own timer stopped so the benchmark ticks it.
struct LiveScene
{
    LiveScene()
        : window(scene.rootEntity(), QSize(640, 360))
    {
        window.show();
        scene.setSrc(QString::fromStdString(ModelBench::typicalModelSettings().string()));
        scene.scene()->stopUpdates();
        window.grabAfterFrames(3);
    }

    PeloraScene scene;
    SceneSnapshot::SceneWindow window;
};

void tick(benchmark::State& state)
{
    LiveScene live;
    Pelora::Tarvik::Framework::Qt3D::Scene& scene = *live.scene.scene();
    auto& model = scene.currentModel()->model();
    for (auto _ : state) {
        model.update();
        scene.modelEntity()->update();
        state.PauseTiming();
        QCoreApplication::processEvents(); // hands the changes to Qt3D
        state.ResumeTiming();
    }
}

void buildEntities(benchmark::State& state)
{
    LiveScene live;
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

BENCHMARK(tick)->Unit(benchmark::kMicrosecond);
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
