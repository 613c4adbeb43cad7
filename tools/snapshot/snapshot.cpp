#include "snapshot.h"

#include "scene_window.h"
#include "window_frames.h"
#include "snapshot_options.h"

#include <tarvik/qml_scene/pelora_scene.h>
#include <tarvik/qt/qt_model.h>
#include <tarvik/qt/qt_model_children.h>
#include <tarvik/qt3d/scene.h>

#include <QEventLoop>
#include <QTimer>

namespace Snapshot {
namespace {

using Pelora::Tarvik::Framework::Qml::PeloraScene;

constexpr int tickMs = 32;
// A software renderer on a loaded machine may fall far behind the ticks.
constexpr int slackMs = 10000;

QString applyParameters(PeloraScene& scene, const Options& options)
{
    const auto* model = scene.scene()->currentModel();
    for (const ParameterOverride& parameter : options.parameters) {
        if (!model->findChild<Pelora::Tarvik::Framework::Qt::Parameter*>(parameter.id))
            return QStringLiteral("the model has no parameter %1").arg(parameter.id);
        scene.setParameterValue(parameter.id, parameter.value);
    }
    return QString();
}

// The details page shows a 16:9 view: its X is a ninth of the height per 16th of the width.
void applyCamera(PeloraScene& scene, const Options& options)
{
    scene.setCameraX(options.cameraX * 16.0f / 9.0f);
    scene.setCameraY(options.cameraY);
    scene.setCameraZ(options.zoom / 2.0f);
}

// Waits for `ticks` updates of the scene; false when they do not come.
bool waitForUpdates(Pelora::Tarvik::Framework::Qt3D::Scene& scene, int ticks)
{
    int seen = 0;
    QEventLoop loop;
    QObject::connect(&scene, &Pelora::Tarvik::Framework::Qt3D::Scene::updated, &loop, [&] {
        if (++seen >= ticks)
            loop.quit();
    });
    QTimer::singleShot(ticks * tickMs * 4 + slackMs, &loop, &QEventLoop::quit);
    loop.exec();
    return seen >= ticks;
}

} // namespace

QString takeSnapshot(const Options& options)
{
    PeloraScene scene;
    SceneSnapshot::SceneWindow window(scene.rootEntity(), options.size);
    QString problem;
    if (!window.show(&problem))
        return QStringLiteral("cannot show the scene: %1").arg(problem.simplified());

    scene.setSrc(options.model);
    if (!scene.loadError().isEmpty())
        return QStringLiteral("cannot load %1: %2").arg(options.model, scene.loadError().simplified());
    problem = applyParameters(scene, options);
    if (!problem.isEmpty())
        return problem;
    applyCamera(scene, options);

    // A fresh model's first tick only starts its clock.
    if (!waitForUpdates(*scene.scene(), options.frames + 1))
        return QStringLiteral("the model did not update in time");
    scene.scene()->stopUpdates();
    const std::optional<QImage> grab = window.grabWithTexturesUploaded(slackMs);
    if (!grab)
        return QStringLiteral("the textures did not load in time");
    const QImage& picture = *grab;
    if (picture.size() != options.size)
        return QStringLiteral("the renderer gave a %1x%2 picture instead of %3x%4")
            .arg(picture.width())
            .arg(picture.height())
            .arg(options.size.width())
            .arg(options.size.height());
    return SceneSnapshot::savePng(picture, options.output);
}

} // namespace Snapshot
