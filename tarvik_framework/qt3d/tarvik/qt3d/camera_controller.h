#pragma once

// Control of the orthographic camera. The camera window keeps
//   left = (-x - aspect) z, right = (aspect - x) z, bottom = (-y - 1) z, top = (1 - y) z
// so the view centre is at (-x z, -y z) and the window is 2 aspect z wide and 2 z
// high; x, y are the offsets and z the zoom (half the window's height).
//
// The mouse moves the camera event by event, in pixels (panByPixels, zoomByNotches,
// called by the view that receives the events); the zoom keys reach moveCamera through
// Qt3D's input every frame.

#include <Qt3DExtras/QAbstractCameraController>

namespace Pelora::Tarvik::Framework::Qt3D {

class CameraController : public Qt3DExtras::QAbstractCameraController
{
    Q_OBJECT

public:
    // One wheel notch zooms in by dividing the zoom by this factor.
    static constexpr float zoomStep = 1.25f;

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

    // Moves the window after a pointer that moved (dx, dy) pixels (y pointing down)
    // over a view viewHeight pixels high, so that the scene point under the pointer
    // stays under it. A view without height moves nothing.
    void panByPixels(float dx, float dy, float viewHeight);
    // Divides the zoom by zoomStep to the power `notches` about the view centre
    // (positive notches zoom in, a part of a notch by the matching power). A step that
    // would leave no usable window is dropped.
    void zoomByNotches(float notches);

signals:
    void valueChanged();

private:
    // The zoom keys: linearSpeed notches a second while one is held.
    void moveCamera(const InputState& state, float dt) override;
    float aspect() const;
    // Sets the whole window from the offsets and the current zoom.
    void placeWindow(float x, float y);

    float m_zoom = 1.0f;
};

} // namespace Pelora::Tarvik::Framework::Qt3D
