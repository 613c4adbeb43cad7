#pragma once

// Mouse control of the orthographic camera. The camera window keeps
//   left = (-x - aspect) z, right = (aspect - x) z, bottom = (-y - 1) z, top = (1 - y) z
// so the view centre is at (-x z, -y z) and the window is 2 aspect z wide and 2 z
// high; x, y are the offsets and z the zoom (half the window's height).

#include <Qt3DExtras/QAbstractCameraController>

namespace Pelora::Tarvik::Framework::Qt3D {

class CameraController : public Qt3DExtras::QAbstractCameraController
{
    Q_OBJECT

public:
    explicit CameraController(Qt3DCore::QNode* parent = nullptr);

    // The window (-aspect, aspect, -1, 1); the zoom stays as it is.
    void resetWindow();

    float offsetX() const;
    float offsetY() const;
    float zoom() const { return m_zoom; }
    // Each emits valueChanged() when it changes the window; equal values do nothing.
    void setOffsetX(float x);
    void setOffsetY(float y);
    // Keeps the offsets; zooms of 0 or below are ignored.
    void setZoom(float zoom);

    // Moves the window by linearSpeed x dt x zoom per unit of (a, b).
    void pan(float a, float b, float dt);
    // Shrinks the window by linearSpeed x s x dt (positive s zooms in); a step that
    // would turn the window inside out is dropped.
    void zoomBy(float s, float dt);

signals:
    void valueChanged();

private:
    void moveCamera(const InputState& state, float dt) override;
    float aspect() const;

    float m_zoom = 1.0f;
};

} // namespace Pelora::Tarvik::Framework::Qt3D
