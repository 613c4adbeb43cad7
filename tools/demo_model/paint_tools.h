#pragma once

// Small helpers the painters share: gradients, soft spots and limb shapes.

#include "character_layout.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <initializer_list>
#include <utility>

namespace DemoModel::Paint {

using ColourStops = std::initializer_list<std::pair<qreal, QColor>>;

QPointF at(Point place);

// Mirrors the canvas about the character's middle: a left-hand drawing becomes the
// right-hand one.
QTransform mirrorImage();

QColor withAlpha(QColor colour, int alpha);

// A gradient from `from` to `to` (canvas pixels) through the given stops.
QLinearGradient gradient(QPointF from, QPointF to, ColourStops stops);
QLinearGradient downwards(qreal top, qreal bottom, ColourStops stops);

// Fills the shape and draws its outline with a round pen (no outline when the
// width is 0).
void fillShape(QPainter& painter, const QPainterPath& shape, const QBrush& brush, const QColor& line = {},
               qreal lineWidth = 0);

// An ellipse of `colour` fading out to its rim.
void softSpot(QPainter& painter, QPointF centre, qreal radiusX, qreal radiusY, const QColor& colour);

// A stroke of the given width along `path`, with round ends.
void stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width);

// A limb from `from` to `to`, `fromWidth` wide at its start and `toWidth` at its end,
// with round ends.
QPainterPath limb(QPointF from, QPointF to, qreal fromWidth, qreal toWidth);

} // namespace DemoModel::Paint
