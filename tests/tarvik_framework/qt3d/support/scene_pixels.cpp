/*
 * Shows a scene in a window, keeps the last grabbed picture and reads colours from it at model
 * points, so a grab has to come before at().
 */
#include "scene_pixels.h"

#include <Qt3DRender/QCamera>

#include <cmath>
#include <cstdlib>

namespace RenderTest {

ScenePixels::ScenePixels(QSize size)
    : m_window(m_scene.rootEntity(), size)
{
    m_shown = m_window.show();
}

const QImage& ScenePixels::settle()
{
    m_frame = m_window.grabSettled();
    return m_frame;
}

const QImage& ScenePixels::grab(int frames)
{
    m_frame = m_window.grabAfterFrames(frames);
    return m_frame;
}

QColor ScenePixels::at(QPointF point) const
{
    const auto* camera = m_scene.rootEntity()->findChild<Qt3DRender::QCamera*>();
    // u and v run from 0 to 1 across the camera's view, v downwards as picture rows do. With left
    // -2 and right 2, x = 0 gives u = 0.5, column 160 of 320; x = 2 gives column 320, which is
    // outside and yields an invalid colour.
    const double u = (point.x() - camera->left()) / (camera->right() - camera->left());
    const double v = (camera->top() - point.y()) / (camera->top() - camera->bottom());
    const int x = int(std::floor(u * m_frame.width()));
    const int y = int(std::floor(v * m_frame.height()));
    if (x < 0 || y < 0 || x >= m_frame.width() || y >= m_frame.height())
        return QColor();
    return m_frame.pixelColor(x, y);
}

bool closeTo(const QColor& actual, const QColor& expected, int tolerance)
{
    return actual.isValid() && std::abs(actual.red() - expected.red()) <= tolerance
           && std::abs(actual.green() - expected.green()) <= tolerance
           && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace RenderTest
