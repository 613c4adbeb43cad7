/*
 * Hosts a Qt3D entity tree in a small QML scene inside a Qt Quick window and grabs pictures of it.
 * A successful show comes first, since the grabs wait for frames of the visible window. The grabs
 * then differ in what they wait for: a number of frames, two equal pictures, or the upload of the
 * textures.
 */
#include "scene_window.h"

#include "window_frames.h"

#include <tarvik/qt3d/render_quality.h>

#include <Qt3DCore/QEntity>
#include <Qt3DRender/QAbstractTexture>

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <algorithm>

namespace SceneSnapshot {
namespace {

const char sceneDocument[] = R"(
import QtQuick 2.15
import QtQuick.Scene3D 2.15

Item {
    Scene3D {
        anchors.fill: parent
        aspects: ["input", "logic"]
        multisample: sceneMultisample
        entity: sceneRoot
    }
}
)";

// Qt3D reports a texture's upload back to the front end after the frame that made it.
bool texturesUploaded(const Qt3DCore::QEntity& root)
{
    // A failed texture counts as done, since waiting longer would not help. A tree without
    // textures passes at once.
    const auto textures = root.findChildren<Qt3DRender::QAbstractTexture*>();
    return std::all_of(textures.begin(), textures.end(), [](const Qt3DRender::QAbstractTexture* texture) {
        return texture->status() == Qt3DRender::QAbstractTexture::Ready
               || texture->status() == Qt3DRender::QAbstractTexture::Error;
    });
}

} // namespace

// The root is not owned and must outlive the window, which reads it again when it looks for
// textures.
SceneWindow::SceneWindow(Qt3DCore::QEntity* root, QSize size)
    : m_view(std::make_unique<QQuickView>())
    , m_root(root)
    , m_size(size)
{
}

// The 3D view must have taken in the latest changes of the entity tree before it is
// torn down; closing it while nodes made since the last frame are still pending
// crashes its render thread.
SceneWindow::~SceneWindow()
{
    // After a failed show the window is not visible and there is no frame to wait for.
    if (m_view->isVisible())
        waitForFrames(1);
}

bool SceneWindow::show(QString* problem)
{
    // Both properties must be in the context before the component is created, because the
    // document's bindings look them up by name.
    m_view->rootContext()->setContextProperty(QStringLiteral("sceneRoot"), QVariant::fromValue(m_root));
    m_view->rootContext()->setContextProperty(QStringLiteral("sceneMultisample"),
                                              Pelora::Tarvik::Framework::Qt3D::renderQuality()
                                                  == Pelora::Tarvik::Framework::Qt3D::RenderQuality::Full);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setFlags(::Qt::Window | ::Qt::FramelessWindowHint);
    m_view->resize(m_size);
    // The view is the component's parent, so the component goes with the view even when creation
    // fails.
    auto* component = new QQmlComponent(m_view->engine(), m_view.get());
    component->setData(QByteArray(sceneDocument), QUrl(QStringLiteral("scene_window.qml")));
    auto* item = qobject_cast<QQuickItem*>(component->create(m_view->rootContext()));
    if (!item) {
        if (problem)
            *problem = component->errorString();
        return false;
    }
    m_view->setContent(component->url(), component, item);
    m_view->show();
    waitForFrames(1);
    return true;
}

void SceneWindow::waitForFrames(int frames)
{
    SceneSnapshot::waitForFrames(*m_view, frames);
}

QImage SceneWindow::grabAfterFrames(int frames)
{
    waitForFrames(frames);
    return m_view->grabWindow();
}

// With the defaults this takes at most 41 grabs, 4 frames apart. A scene that keeps moving may
// never give two equal ones.
QImage SceneWindow::grabSettled(int frames, int attempts)
{
    QImage previous = grabAfterFrames(frames);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        QImage current = grabAfterFrames(frames);
        if (current == previous)
            return current;
        previous = std::move(current);
    }
    return previous;
}

std::optional<QImage> SceneWindow::grabWithTexturesUploaded(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // One frame has to pass first, because texture states reach the front end only after a frame.
    waitForFrames(1);
    while (!texturesUploaded(*m_root)) {
        // The clock is read between frames, so the call can overrun the limit by the length of one
        // wait.
        if (clock.elapsed() > timeoutMs)
            return std::nullopt;
        waitForFrames(1);
    }
    return m_view->grabWindow();
}

} // namespace SceneSnapshot
