#include "artwork.h"

#include "character_layout.h"
#include "paint_tools.h"
#include "palette.h"

#include <QRadialGradient>

#include <functional>

namespace DemoModel::Artwork {
namespace {

using namespace Paint;

QPainterPath faceOutline()
{
    QPainterPath outline;
    outline.moveTo(1000, 346);
    outline.cubicTo(1182, 346, 1272, 456, 1270, 616);
    outline.cubicTo(1268, 762, 1150, 904, 1000, 952);
    outline.cubicTo(850, 904, 732, 762, 730, 616);
    outline.cubicTo(728, 456, 818, 346, 1000, 346);
    return outline;
}

// The point of the upper lid of the left eye at `across` (see Eye::upperLidAt),
// raised by `above`.
QPointF upperLidPoint(qreal across, qreal above)
{
    return {Eye::centre.x + across * Eye::halfWidth, Eye::upperLidAt(float(across)) - above};
}

// Follows the upper lid, `above` it, from `from` to `to` (places across the eye).
void traceUpperLid(QPainterPath& path, qreal from, qreal to, const std::function<qreal(qreal)>& above)
{
    constexpr int steps = 24;
    for (int step = 0; step <= steps; ++step) {
        const qreal across = from + (to - from) * step / steps;
        path.lineTo(upperLidPoint(across, above(across)));
    }
}

// The left eye's white: under the upper lid's curve on top, round below.
QPainterPath eyeWhiteOutline()
{
    const float left = Eye::centre.x - Eye::halfWidth;
    const float right = Eye::centre.x + Eye::halfWidth;
    const float corner = Eye::upperLidAt(1);
    QPainterPath outline;
    outline.moveTo(upperLidPoint(-1, 0));
    traceUpperLid(outline, -1, 1, [](qreal) { return 0.0; });
    outline.cubicTo(right, 702, 928, Eye::bottom, Eye::centre.x, Eye::bottom);
    outline.cubicTo(830, Eye::bottom, left, 702, left, corner);
    return outline;
}

void paintEyeShine(QPainter& painter, QPointF irisCentre)
{
    softSpot(painter, irisCentre + QPointF(22, -36), 22, 26, withAlpha(Palette::eyeWhite, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::eyeWhite);
    painter.drawEllipse(irisCentre + QPointF(22, -36), 14, 17);
    painter.setBrush(withAlpha(Palette::eyeWhite, 220));
    painter.drawEllipse(irisCentre + QPointF(-20, 34), 7, 7);
    painter.setBrush(withAlpha(Palette::eyeWhite, 150));
    painter.drawEllipse(irisCentre + QPointF(-30, -12), 4, 4);
}

} // namespace

void face(QPainter& painter)
{
    QRadialGradient skin(QPointF(1000, 560), 430);
    skin.setColorAt(0, Palette::skinLight);
    skin.setColorAt(0.62, Palette::skin);
    skin.setColorAt(1, Palette::skinShade);
    fillShape(painter, faceOutline(), skin, withAlpha(Palette::skinLine, 150), 3);
    // The nose: a touch of shade and a lighter tip.
    softSpot(painter, {1004, 774}, 10, 8, withAlpha(Palette::skinLine, 150));
    softSpot(painter, {996, 768}, 5, 4, withAlpha(Palette::skinLight, 200));
}

void blush(QPainter& painter)
{
    const QPointF centre = at(centreOf(Area::blushL));
    softSpot(painter, centre, 64, 28, withAlpha(Palette::blush, 170));
    for (int stripe = -1; stripe <= 1; ++stripe) {
        QPainterPath hatch;
        hatch.moveTo(centre + QPointF(stripe * 20 - 6, 9));
        hatch.lineTo(centre + QPointF(stripe * 20 + 6, -9));
        stroke(painter, hatch, withAlpha(Palette::eyeWhite, 170), 3.5);
    }
}

// The white with the short lower lash under it, which shuts and smiles with it.
void eyeWhite(QPainter& painter)
{
    fillShape(painter, eyeWhiteOutline(),
              downwards(Eye::top, Eye::bottom,
                        {{0, Palette::eyeWhiteShade}, {0.35, Palette::eyeWhite}, {1, Palette::eyeWhite}}));
    QPainterPath lower;
    lower.moveTo(Eye::centre.x - 30, Eye::bottom + 7);
    lower.quadTo(Eye::centre.x, Eye::bottom + 13, Eye::centre.x + 30, Eye::bottom + 7);
    stroke(painter, lower, withAlpha(Palette::skinLine, 220), 3.5);
}

void iris(QPainter& painter)
{
    const QPointF centre = at(Eye::irisCentre);
    const QRectF bounds(centre.x() - Eye::irisRadiusX, centre.y() - Eye::irisRadiusY, 2 * Eye::irisRadiusX,
                        2 * Eye::irisRadiusY);
    QPainterPath disc;
    disc.addEllipse(bounds);
    fillShape(painter, disc,
              downwards(bounds.top(), bounds.bottom(),
                        {{0, Palette::irisTop}, {0.45, Palette::iris}, {1, Palette::irisGlow}}),
              Palette::irisTop, 4);
    painter.save();
    painter.setClipPath(disc);
    softSpot(painter, centre + QPointF(0, 40), 44, 30, withAlpha(Palette::irisGlow, 200));
    painter.restore();
    QPainterPath pupil;
    pupil.addEllipse(centre + QPointF(0, 6), 22, 30);
    fillShape(painter, pupil,
              downwards(centre.y() - 24, centre.y() + 36, {{0, Palette::pupil}, {1, Palette::irisTop}}));
}

void eyeShineL(QPainter& painter)
{
    paintEyeShine(painter, at(Eye::irisCentre));
}

void eyeShineR(QPainter& painter)
{
    paintEyeShine(painter, at(mirrored(Eye::irisCentre)));
}

// The upper lash along the white's top, heaviest in the middle, overlapping the
// white a little so that it still covers the white when the eye shuts; with a flick
// at the outer corner.
void lash(QPainter& painter)
{
    constexpr qreal overlap = 6;
    constexpr qreal reach = 1.06; // past the corners
    QPainterPath upper;
    upper.moveTo(upperLidPoint(-reach, -overlap));
    traceUpperLid(upper, -reach, reach, [](qreal) { return -overlap; });
    traceUpperLid(upper, reach, -reach, [](qreal across) { return 8 + 10 * (1 - across * across); });
    upper.closeSubpath();
    const QPointF corner = upperLidPoint(-1, 0);
    QPainterPath flick;
    flick.moveTo(corner + QPointF(10, -16));
    flick.lineTo(corner + QPointF(-20, -32));
    flick.lineTo(corner + QPointF(-4, 4));
    flick.closeSubpath();
    fillShape(painter, upper.united(flick), Palette::lash);
}

void brow(QPainter& painter)
{
    QPainterPath shape;
    shape.moveTo(826, 546);
    shape.cubicTo(852, 520, 900, 510, 938, 526);
    shape.cubicTo(934, 534, 900, 528, 858, 540);
    shape.closeSubpath();
    fillShape(painter, shape, Palette::brow, Palette::brow, 3);
}

// The mouth wide open; the closed mouth is this drawing pressed flat onto its top.
void mouth(QPainter& painter)
{
    const float left = middleX - Mouth::halfWidth;
    const float right = middleX + Mouth::halfWidth;
    QPainterPath opening;
    opening.moveTo(left, Mouth::top);
    opening.cubicTo(left + 24, Mouth::top + 7, right - 24, Mouth::top + 7, right, Mouth::top);
    opening.cubicTo(right - 4, 850, 1026, 878, middleX, 878);
    opening.cubicTo(974, 878, left + 4, 850, left, Mouth::top);
    fillShape(painter, opening, Palette::mouthInside);
    painter.save();
    painter.setClipPath(opening);
    softSpot(painter, {middleX, 874}, 34, 20, Palette::tongue);
    painter.restore();
    painter.strokePath(opening, QPen(Palette::mouthLine, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace DemoModel::Artwork
