#include "window_geometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Vantor {
namespace {

// Far beyond any display, yet far from the ends of int, so sums cannot overflow.
constexpr double coordinateBound = 1 << 24;

int boundedCoordinate(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(value, -coordinateBound, coordinateBound));
}

QRect boundedRect(const QRectF& rect)
{
    return QRect(boundedCoordinate(rect.x()), boundedCoordinate(rect.y()), boundedCoordinate(rect.width()),
                 boundedCoordinate(rect.height()));
}

qint64 overlapArea(const QRect& a, const QRect& b)
{
    const QRect overlap = a.intersected(b);
    return overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
}

const QRect& screenOverlappedMost(const QRect& window, const QList<QRect>& screens)
{
    const QRect* best = &screens.first();
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const qint64 area = overlapArea(window, screen);
        if (area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    return *best;
}

// `start` moved so that [start, start + length) lies in [low, high) where it fits;
// a length longer than the range starts at `low`.
int clampStart(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

QRect fitWindowGeometry(const QRectF& storedGeometry, const QSize& minimum, const QList<QRect>& screens)
{
    const QRect stored = boundedRect(storedGeometry);
    QSize size = stored.size();
    if (screens.isEmpty())
        return QRect(stored.topLeft(), size.expandedTo(minimum));

    const QRect& screen = screenOverlappedMost(stored, screens);
    // The minimum, too, gives way to a screen smaller than it.
    size = size.boundedTo(screen.size()).expandedTo(minimum.boundedTo(screen.size()));
    const int x = clampStart(stored.x(), size.width(), screen.left(), screen.left() + screen.width());
    const int y = clampStart(stored.y(), size.height(), screen.top(), screen.top() + screen.height());
    return QRect(QPoint(x, y), size);
}

} // namespace Vantor

WindowGeometry::WindowGeometry(QObject* parent)
    : QObject(parent)
{
}

QRect WindowGeometry::fit(const QRectF& stored, const QSize& minimum) const
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return Vantor::fitWindowGeometry(stored, minimum, screens);
}
