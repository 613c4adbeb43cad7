#pragma once

// A window that shows a Qt3D root entity the way the program does, in a Scene3D
// item, and hands back pictures of what it rendered.

#include <QImage>
#include <QSize>

#include <memory>
#include <optional>

class QQuickView;

namespace Qt3DCore {
class QEntity;
}

namespace SceneSnapshot {

class SceneWindow
{
public:
    SceneWindow(Qt3DCore::QEntity* root, QSize size);
    ~SceneWindow();
    SceneWindow(const SceneWindow&) = delete;
    SceneWindow& operator=(const SceneWindow&) = delete;

    // Shows the window; false when the Scene3D item could not be made.
    bool show(QString* problem = nullptr);
    // Lets `frames` more frames reach the screen, then grabs the window.
    QImage grabAfterFrames(int frames);
    // Grabs once two grabs in a row, `frames` apart, agree (textures load in the
    // background); gives up after `attempts` and returns the last grab.
    QImage grabSettled(int frames = 4, int attempts = 40);
    // Grabs once, after the frame in which every texture under the root entity has
    // reached the graphics memory (or failed to); nothing when that takes longer
    // than `timeoutMs`.
    std::optional<QImage> grabWithTexturesUploaded(int timeoutMs);

    QQuickView& view() { return *m_view; }

private:
    void waitForFrames(int frames);

    std::unique_ptr<QQuickView> m_view;
    Qt3DCore::QEntity* m_root;
    QSize m_size;
};

} // namespace SceneSnapshot
