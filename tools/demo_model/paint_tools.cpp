/*
 * Wraps common QPainter work for the painters: brushes and colours are made by small
 * value-returning functions, and shapes are filled, stroked or built as paths in canvas pixels.
 * Drawing functions take the caller's painter and leave its pen, brush and transform as they were.
 */
#include "paint_tools.h"

#include <QRadialGradient>

#include <cmath>

namespace DemoModel::Paint {

QPointF at(Point place)
{
    return {place.x, place.y};
}

QTransform mirrorImage()
{
    // Maps x to 2 * middleX - x: a point 100 pixels left of the middle lands 100 pixels right of
    // it, and y is kept.
    return QTransform(-1, 0, 0, 1, 2 * middleX, 0);
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QLinearGradient gradient(QPointF from, QPointF to, ColourStops stops)
{
    QLinearGradient result(from, to);
    for (const auto& [at, colour] : stops)
        result.setColorAt(at, colour);
    return result;
}

QLinearGradient downwards(qreal top, qreal bottom, ColourStops stops)
{
    // Both ends share x = 0, so colour changes with height alone.
    return gradient({0, top}, {0, bottom}, stops);
}

void fillShape(QPainter& painter, const QPainterPath& shape, const QBrush& brush, const QColor& line, qreal lineWidth)
{
    painter.fillPath(shape, brush);
    // The width is tested because Qt draws a pen of width 0 as a one-pixel line.
    if (lineWidth > 0)
        painter.strokePath(shape, QPen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void softSpot(QPainter& painter, QPointF centre, qreal radiusX, qreal radiusY, const QColor& colour)
{
    // The gradient fills a unit circle, and scaling the painter stretches circle and fade together
    // into the ellipse. Translating first keeps the centre in unscaled pixels.
    QRadialGradient glow(QPointF(0, 0), 1);
    glow.setColorAt(0, colour);
    // An alpha of 200 is still 150 just past halfway, so the spot keeps a full middle before it
    // fades.
    glow.setColorAt(0.55, withAlpha(colour, colour.alpha() * 3 / 4));
    glow.setColorAt(1, withAlpha(colour, 0));
    painter.save();
    painter.translate(centre);
    painter.scale(radiusX, radiusY);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.restore();
}

void stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width)
{
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QPainterPath limb(QPointF from, QPointF to, qreal fromWidth, qreal toWidth)
{
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    // The unit normal to the limb: from (0, 0) to (30, 40) it is (-0.8, 0.6). The two ends must
    // differ, since their distance is the divisor.
    const QPointF across = QPointF(-along.y(), along.x()) / length;
    QPainterPath body;
    body.moveTo(from + across * fromWidth / 2);
    body.lineTo(to + across * toWidth / 2);
    body.lineTo(to - across * toWidth / 2);
    body.lineTo(from - across * fromWidth / 2);
    body.closeSubpath();
    QPainterPath ends;
    ends.addEllipse(from, fromWidth / 2, fromWidth / 2);
    QPainterPath end;
    end.addEllipse(to, toWidth / 2, toWidth / 2);
    // Uniting the pieces leaves one outline, so a stroked limb shows no lines where the round ends
    // overlap the body.
    return body.united(ends).united(end);
}

} // namespace DemoModel::Paint
