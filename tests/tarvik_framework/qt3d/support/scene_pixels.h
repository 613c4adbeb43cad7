#pragma once

// A scene shown in a real window, for pixel tests: load a model, grab a frame and
// read the colour at a point given in model units.

#include "scene_window.h"

#include <tarvik/qml_scene/pelora_scene.h>

#include <QColor>
#include <QImage>
#include <QPointF>

#include <memory>

namespace RenderTest {

class ScenePixels
{
public:
    explicit ScenePixels(QSize size = QSize(320, 180));

    Pelora::Tarvik::Framework::Qml::PeloraScene& scene() { return m_scene; }
    SceneSnapshot::SceneWindow& window() { return m_window; }
    bool shown() const { return m_shown; }

    // Waits until the picture stops changing, then keeps it.
    const QImage& settle();
    // Keeps the picture after `frames` more frames.
    const QImage& grab(int frames);
    // The kept picture's colour where the camera shows the model point `point`.
    QColor at(QPointF point) const;

private:
    Pelora::Tarvik::Framework::Qml::PeloraScene m_scene;
    SceneSnapshot::SceneWindow m_window;
    bool m_shown = false;
    QImage m_frame;
};

// True when every channel of `actual` is within `tolerance` of `expected`.
bool closeTo(const QColor& actual, const QColor& expected, int tolerance = 4);

} // namespace RenderTest
