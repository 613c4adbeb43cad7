/*
 * Turns pan, zoom and offset requests into the four edges of the camera's orthographic window.
 * Only the zoom is stored here: the offsets are worked back from the right and top edges and
 * m_zoom, so the zoom methods read them before they change it. Mouse steps, setters and zoom keys
 * announce a moved window with valueChanged(), while resetWindow() emits nothing.
 */
#include "tarvik/qt3d/camera_controller.h"

#include <Qt3DRender/QCamera>

#include <cmath>

namespace Pelora::Tarvik::Framework::Qt3D {

CameraController::CameraController(Qt3DCore::QNode* parent)
    : Qt3DExtras::QAbstractCameraController(parent)
{
}

float CameraController::aspect() const
{
    // Needs a camera; the callers test for one first.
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
    // Solves right = (aspect - x) z for x: with aspect 2, zoom 0.5 and right 0.75, the offset is
    // -(1.5 - 2) = 0.5.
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

void CameraController::placeWindow(float x, float y)
{
    Qt3DRender::QCamera* lens = camera();
    const float a = aspect();
    lens->setRight((a - x) * m_zoom);
    lens->setLeft((-x - a) * m_zoom);
    lens->setTop((1.0f - y) * m_zoom);
    lens->setBottom((-y - 1.0f) * m_zoom);
}

void CameraController::setZoom(float zoom)
{
    if (!camera() || zoom <= 0 || zoom == m_zoom)
        return;
    // Read before m_zoom changes, since both divide the present edges by it.
    const float x = offsetX();
    const float y = offsetY();
    m_zoom = zoom;
    placeWindow(x, y);
    emit valueChanged();
}

void CameraController::panByPixels(float dx, float dy, float viewHeight)
{
    Qt3DRender::QCamera* lens = camera();
    // Written as !(viewHeight > 0) so that NaN is turned away too.
    if (!lens || !(viewHeight > 0) || (dx == 0 && dy == 0))
        return;
    // The window is 2 z high across the view's pixel rows, and as many scene units
    // wide per pixel; it moves against the pointer so that the scene moves with it.
    const float unitsPerPixel = 2.0f * m_zoom / viewHeight;
    // At zoom 1 over 400 pixels a pixel is 0.005 units, so dx = 10 takes 0.05 off both edges. The
    // vertical edges add instead, because pixel y points down.
    lens->setLeft(lens->left() - dx * unitsPerPixel);
    lens->setRight(lens->right() - dx * unitsPerPixel);
    lens->setTop(lens->top() + dy * unitsPerPixel);
    lens->setBottom(lens->bottom() + dy * unitsPerPixel);
    emit valueChanged();
}

void CameraController::zoomByNotches(float notches)
{
    if (!camera() || notches == 0)
        return;
    // One notch gives 0.8: zoom 1 becomes 0.8 and offset 0.4 becomes 0.5, which leaves the centre
    // at -0.4.
    const float scale = std::pow(zoomStep, -notches);
    const float zoom = m_zoom * scale;
    if (!std::isnormal(zoom))
        return;
    // The offsets count zooms, so keeping the centre (-x z, -y z) divides them by the scale.
    const float x = offsetX() / scale;
    const float y = offsetY() / scale;
    m_zoom = zoom;
    placeWindow(x, y);
    emit valueChanged();
}

void CameraController::moveCamera(const InputState& state, float dt)
{
    // Scaling by the frame time keeps the speed independent of the frame rate, since the powers of
    // successive frames multiply.
    if (state.tzAxisValue != 0)
        zoomByNotches(state.tzAxisValue * linearSpeed() * dt);
}

} // namespace Pelora::Tarvik::Framework::Qt3D
