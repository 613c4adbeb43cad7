// The start-up baseline: a window showing the scene with no model loaded, the way
// vantor-snapshot shows a model and with the same surface format; it exits once its
// first frame is drawn.

#include "scene_window.h"

#include <tarvik/qml_scene/pelora_scene.h>
#include <tarvik/qt3d/render_loop.h>
#include <tarvik/qt3d/surface_format.h>

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    Pelora::Tarvik::Framework::Qt3D::setupSurfaceFormat();
    Pelora::Tarvik::Framework::Qt3D::setupRenderLoop();
    QGuiApplication app(argc, argv);
    Pelora::Tarvik::Framework::Qml::PeloraScene scene;
    SceneSnapshot::SceneWindow window(scene.rootEntity(), QSize(1280, 720));
    QString problem;
    if (!window.show(&problem)) {
        qCritical("cannot show the scene: %s", qPrintable(problem));
        return 1;
    }
    return 0;
}
