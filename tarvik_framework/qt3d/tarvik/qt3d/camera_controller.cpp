/*
 * Turns mouse input into a movable, zoomable window for the orthographic camera. The offsets are
 * not stored but worked out from the lens edges on demand, while m_zoom is kept here and scales
 * them. Input enters through moveCamera(), which picks zoomBy() or pan(); the setters write the
 * same edges from given values.
 */
#include "tarvik/qt3d/camera_controller.h"

#include <Qt3DRender/QCamera>

namespace Pelora::Tarvik::Framework::Qt3D {

CameraController::CameraController(Qt3DCore::QNode* parent) : Qt3DExtras::QAbstractCameraController(parent) {}

float CameraController::aspect() const
{
    // The camera must exist here; the callers test for it first.
    return camera()->aspectRatio();
}

void CameraController::resetWindow()
{
    Qt3DRender::QCamera* lens = camera();
    if (!lens)
        return;
    const float a = aspect();
    lens->setLeft(-a);
    lens->setRight(a);
    lens->setTop(1);
    lens->setBottom(-1);
}

float CameraController::offsetX() const
{
    // Solves right = (aspect - x) * zoom for x: with aspect 1.5, zoom 2 and right 2 it gives -(1 -
    // 1.5) = 0.5.
    return camera() ? -(camera()->right() / m_zoom - aspect()) : 0.0f;
}

float CameraController::offsetY() const
{
    return camera() ? -(camera()->top() / m_zoom - 1.0f) : 0.0f;
}

void CameraController::setOffsetX(float x)
{
    Qt3DRender::QCamera* lens = camera();
    if (!lens || x == offsetX())
        return;
    lens->setRight((aspect() - x) * m_zoom);
    lens->setLeft((-x - aspect()) * m_zoom);
    emit valueChanged();
}

void CameraController::setOffsetY(float y)
{
    Qt3DRender::QCamera* lens = camera();
    if (!lens || y == offsetY())
        return;
    lens->setTop((1.0f - y) * m_zoom);
    lens->setBottom((-y - 1.0f) * m_zoom);
    emit valueChanged();
}

void CameraController::setZoom(float zoom)
{
    Qt3DRender::QCamera* lens = camera();
    if (!lens || zoom <= 0 || zoom == m_zoom)
        return;
    // Read before m_zoom changes, since both offsets come from dividing an edge by the old zoom.
    const float x = offsetX();
    const float y = offsetY();
    m_zoom = zoom;
    const float a = aspect();
    lens->setRight((a - x) * m_zoom);
    lens->setLeft((-x - a) * m_zoom);
    lens->setTop((1.0f - y) * m_zoom);
    lens->setBottom((-y - 1.0f) * m_zoom);
    emit valueChanged();
}

void CameraController::pan(float a, float b, float dt)
{
    Qt3DRender::QCamera* lens = camera();
    if (!lens)
        return;
    // Scaled by the zoom, a step covers the same share of the window however far it is zoomed.
    const float d = linearSpeed() * dt * m_zoom;
    lens->setTop(lens->top() - d * b);
    lens->setRight(lens->right() - d * a);
    lens->setBottom(lens->bottom() - d * b);
    lens->setLeft(lens->left() - d * a);
    emit valueChanged();
}

void CameraController::zoomBy(float s, float dt)
{
    Qt3DRender::QCamera* lens = camera();
    if (!lens)
        return;
    const float k = linearSpeed() * s * dt;
    if (lens->top() - k < lens->bottom() + k || lens->right() - k < lens->left() + k)
        return;
    const float a = aspect();
    // Opposite edges move by equal amounts, so the centre stays put, whereas setZoom() keeps the
    // offsets and lets the centre move.
    lens->setTop(lens->top() - k);
    lens->setRight(lens->right() - a * k);
    lens->setBottom(lens->bottom() + k);
    lens->setLeft(lens->left() + a * k);
    // Half the new height: a window 4 high with k = 0.5 becomes 3 high, so the zoom is 1.5.
    m_zoom = (lens->top() - lens->bottom()) * 0.5f;
    emit valueChanged();
}

void CameraController::moveCamera(const InputState& state, float dt)
{
    if (!camera())
        return;
    // Both buttons are tested first, or a two-button drag with Shift held would pan instead of
    // zoom.
    if (state.leftMouseButtonActive && state.rightMouseButtonActive)
        zoomBy(state.ryAxisValue, dt);
    else if (state.middleMouseButtonActive || (state.leftMouseButtonActive && state.shiftKeyActive))
        pan(state.rxAxisValue, state.ryAxisValue, dt);
    else if (state.tzAxisValue != 0)
        zoomBy(state.tzAxisValue, dt);
}

} // namespace Pelora::Tarvik::Framework::Qt3D
