#include "artwork.h"

#include "character_layout.h"
#include "paint_tools.h"
#include "palette.h"

#include <cmath>

namespace DemoModel::Artwork {
namespace {

using namespace Paint;

// White cloth lit from the front: shaded towards `left` and `right`.
QLinearGradient clothAcross(qreal left, qreal right)
{
    return gradient(
        {left, 0}, {right, 0},
        {{0, Palette::blouseShade}, {0.3, Palette::blouse}, {0.7, Palette::blouse}, {1, Palette::blouseShade}});
}

QLinearGradient skinAcross(qreal left, qreal right)
{
    return gradient({left, 0}, {right, 0}, {{0, Palette::skinShade}, {0.4, Palette::skin}, {1, Palette::skinShade}});
}

// A hand seen from the back, fingers together, hanging below `wrist`.
void hangingHand(QPainter& painter, QPointF wrist)
{
    QPainterPath hand;
    hand.moveTo(wrist + QPointF(-38, -8));
    hand.cubicTo(wrist + QPointF(-52, 44), wrist + QPointF(-36, 112), wrist + QPointF(0, 116));
    hand.cubicTo(wrist + QPointF(36, 112), wrist + QPointF(50, 44), wrist + QPointF(38, -8));
    hand.closeSubpath();
    // The thumb, on the side towards the body.
    hand = hand.united(limb(wrist + QPointF(26, 10), wrist + QPointF(44, 58), 26, 20));
    fillShape(painter, hand, skinAcross(wrist.x() - 52, wrist.x() + 52), Palette::skinLine, 3);
    // The gaps between the fingers.
    for (qreal x : {-14.0, 10.0}) {
        QPainterPath gap;
        gap.moveTo(wrist + QPointF(x, 72));
        gap.lineTo(wrist + QPointF(x * 1.2, 106));
        stroke(painter, gap, withAlpha(Palette::skinLine, 170), 2.5);
    }
}

// The left arm's puffed short sleeve, hanging from the shoulder.
QPainterPath hangingSleeve()
{
    QPainterPath sleeve;
    sleeve.moveTo(700, 1050);
    sleeve.cubicTo(640, 1070, 608, 1170, 612, 1330);
    sleeve.cubicTo(650, 1350, 716, 1350, 756, 1324);
    sleeve.cubicTo(764, 1210, 758, 1110, 740, 1060);
    sleeve.closeSubpath();
    return sleeve;
}

// The sleeve with its navy cuff.
void paintSleeve(QPainter& painter)
{
    fillShape(painter, hangingSleeve(), clothAcross(608, 764), Palette::blouseLine, 3);
    QPainterPath cuff;
    cuff.moveTo(616, 1306);
    cuff.cubicTo(650, 1324, 716, 1324, 754, 1300);
    stroke(painter, cuff, Palette::navy, 9);
}

// The skirt's waist and hem: the waist under the blouse's hem, the hem flaring out
// and curving down a little towards the middle.
constexpr qreal skirtWaist = 1590;
constexpr qreal skirtWaistHalf = 226;
constexpr qreal skirtHem = 1846;
constexpr qreal skirtHemDrop = 12;
constexpr qreal skirtHemHalf = 318;
constexpr int skirtPleats = 8;

// The point `along` the way from the skirt's waist (0) to its hem (1), at `across`
// (-1 at the left edge, 1 at the right).
QPointF skirtPoint(qreal across, qreal along)
{
    const qreal half = skirtWaistHalf + (skirtHemHalf - skirtWaistHalf) * along;
    const qreal drop = along * skirtHemDrop * (1 - across * across);
    return {middleX + across * half, skirtWaist + (skirtHem - skirtWaist) * along + drop};
}

// A pleated skirt: panels flaring from the waist, a fold between each two, the hem
// pointed where each panel hangs lowest, and a waistband.
void paintSkirt(QPainter& painter)
{
    QPainterPath skirt;
    skirt.moveTo(skirtPoint(-1, 0));
    skirt.lineTo(skirtPoint(1, 0));
    skirt.lineTo(skirtPoint(1, 1));
    for (int pleat = skirtPleats; pleat > 0; --pleat) {
        const qreal from = -1 + 2.0 * pleat / skirtPleats;
        const qreal to = -1 + 2.0 * (pleat - 1) / skirtPleats;
        skirt.lineTo(skirtPoint((from + to) / 2, 1) + QPointF(0, 12));
        skirt.lineTo(skirtPoint(to, 1));
    }
    skirt.closeSubpath();
    fillShape(painter, skirt, downwards(skirtWaist, skirtHem, {{0, Palette::navy}, {1, Palette::navyDeep}}),
              Palette::navyDeep, 3);
    painter.save();
    painter.setClipPath(skirt);
    for (int fold = 1; fold < skirtPleats; ++fold) {
        const qreal across = -1 + 2.0 * fold / skirtPleats;
        QPainterPath crease;
        crease.moveTo(skirtPoint(across, 0));
        crease.lineTo(skirtPoint(across, 1));
        stroke(painter, crease, Palette::navyDeep, 4);
        QPainterPath light;
        light.moveTo(skirtPoint(across + 0.04, 0.15));
        light.lineTo(skirtPoint(across + 0.07, 1));
        stroke(painter, light, withAlpha(Palette::blouseShade, 60), 6);
    }
    painter.restore();
    QPainterPath band;
    band.addRoundedRect(QRectF(skirtPoint(-1, 0) - QPointF(6, 6), skirtPoint(1, 0) + QPointF(6, 26)), 8, 8);
    fillShape(painter, band, Palette::navyDeep);
}

} // namespace

void neck(QPainter& painter)
{
    QPainterPath shape;
    shape.moveTo(936, 856);
    shape.lineTo(1064, 856);
    shape.cubicTo(1062, 940, 1068, 992, 1078, 1044);
    shape.lineTo(922, 1044);
    shape.cubicTo(932, 992, 938, 940, 936, 856);
    fillShape(painter, shape, skinAcross(922, 1078));
}

// The chin's shadow, multiplied onto the neck.
void neckShadow(QPainter& painter)
{
    QPainterPath shade;
    shade.moveTo(916, 856);
    shade.lineTo(1084, 856);
    shade.lineTo(1084, 918);
    shade.cubicTo(1046, 962, 954, 962, 916, 918);
    shade.closeSubpath();
    fillShape(painter, shade, downwards(856, 962, {{0, QColor(222, 168, 176)}, {1, QColor(238, 196, 200)}}));
}

// The blouse, in at the waist and bloused a little over the pleated skirt.
void torso(QPainter& painter)
{
    paintSkirt(painter);
    // The left half, from the neck over the shoulder and in at the waist, then the
    // right half, its mirror, back up.
    QPainterPath half;
    half.moveTo(middleX, 968);
    half.lineTo(936, 968);
    half.cubicTo(890, 1010, 800, 1030, 740, 1050);
    half.cubicTo(690, 1068, 662, 1110, 664, 1180);
    half.cubicTo(668, 1260, 740, 1300, 758, 1400);
    half.cubicTo(772, 1480, 782, 1550, 766, 1606);
    half.quadTo(880, 1624, middleX, 1616);
    QPainterPath blouse = half;
    blouse.connectPath(mirrorImage().map(half).toReversed());
    blouse.closeSubpath();
    fillShape(painter, blouse, clothAcross(664, 1336), Palette::blouseLine, 3);

    painter.save();
    painter.setClipPath(blouse);
    QPainterPath placket;
    placket.moveTo(middleX, 1180);
    placket.lineTo(middleX, 1620);
    stroke(painter, placket, withAlpha(Palette::blouseLine, 150), 3);
    for (qreal outwards : {-1.0, 1.0}) {
        const qreal x = middleX + outwards * 140;
        QPainterPath fold;
        fold.moveTo(x, 1300);
        fold.quadTo(x + outwards * 16, 1460, x + outwards * 8, 1610);
        stroke(painter, fold, withAlpha(Palette::blouseLine, 90), 4);
    }
    painter.restore();
}

// The sailor collar over both shoulders, with a white stripe near its edge.
void collar(QPainter& painter)
{
    QPainterPath flap;
    flap.moveTo(936, 962);
    flap.cubicTo(880, 1004, 770, 1016, 700, 1056);
    flap.cubicTo(690, 1090, 700, 1112, 716, 1126);
    flap.cubicTo(820, 1150, 930, 1176, 1000, 1200);
    flap.cubicTo(990, 1140, 970, 1080, 956, 1040);
    flap.cubicTo(948, 1010, 942, 986, 936, 962);
    flap.closeSubpath();
    const QPainterPath flaps = flap.united(mirrorImage().map(flap));
    fillShape(painter, flaps, downwards(962, 1200, {{0, Palette::navy}, {1, Palette::navyDeep}}), Palette::navyDeep, 3);

    QPainterPath stripe;
    stripe.moveTo(712, 1100);
    stripe.cubicTo(820, 1128, 920, 1152, 984, 1174);
    painter.save();
    painter.setClipPath(flaps);
    stroke(painter, stripe, Palette::blouse, 8);
    stroke(painter, mirrorImage().map(stripe), Palette::blouse, 8);
    painter.restore();
}

// A bow at the point of the collar, with two tails.
void ribbon(QPainter& painter)
{
    const QPointF knot(middleX, 1170);
    QPainterPath bow;
    for (int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(knot);
        loop.cubicTo(knot + QPointF(side * 40, -56), knot + QPointF(side * 92, -34), knot + QPointF(side * 88, 6));
        loop.cubicTo(knot + QPointF(side * 84, 40), knot + QPointF(side * 36, 30), knot);
        QPainterPath tail;
        tail.moveTo(knot + QPointF(side * 6, 8));
        tail.cubicTo(knot + QPointF(side * 24, 40), knot + QPointF(side * 40, 70), knot + QPointF(side * 58, 96));
        tail.lineTo(knot + QPointF(side * 30, 92));
        tail.cubicTo(knot + QPointF(side * 22, 62), knot + QPointF(side * 10, 36), knot + QPointF(0, 12));
        bow = bow.united(loop).united(tail);
    }
    fillShape(painter, bow, downwards(1110, 1270, {{0, Palette::ribbon}, {1, Palette::ribbonDeep}}),
              Palette::ribbonLine, 3);
    QPainterPath middle;
    middle.addRoundedRect(QRectF(knot - QPointF(18, 17), knot + QPointF(18, 19)), 9, 9);
    fillShape(painter, middle, Palette::ribbon, Palette::ribbonLine, 3);
}

// The left arm hanging at the side: the forearm and the hand under the sleeve.
void hangingArm(QPainter& painter)
{
    const QPointF elbow(678, 1480);
    const QPointF wrist(664, 1690);
    const QPainterPath forearm = limb({684, 1330}, elbow, 98, 84).united(limb(elbow, wrist, 84, 64));
    fillShape(painter, forearm, skinAcross(620, 750), Palette::skinLine, 3);
    hangingHand(painter, wrist);
    paintSleeve(painter);
}

// The right arm's sleeve, raised towards the elbow: the hanging sleeve mirrored and
// turned about the shoulder.
void raisedUpperArm(QPainter& painter)
{
    const QPointF shoulder = at(mirrored(Joint::shoulderL));
    const QPointF towardsElbow = at(Joint::elbowR) - shoulder;
    const qreal turn = std::atan2(-towardsElbow.x(), towardsElbow.y()) * 180 / 3.14159265;
    painter.save();
    painter.translate(shoulder);
    painter.rotate(turn);
    painter.translate(-shoulder);
    painter.setTransform(mirrorImage(), true);
    paintSleeve(painter);
    painter.restore();
}

// The raised forearm and the open hand, palm to the viewer; the sleeve's cuff hides
// the elbow.
void raisedForearm(QPainter& painter)
{
    const QPointF elbow = at(Joint::elbowR);
    const QPointF wrist = at(Joint::wristR);
    fillShape(painter, limb(elbow, wrist, 92, 70), skinAcross(1450, 1590), Palette::skinLine, 3);

    const QPointF palm = wrist + QPointF(4, -58);
    QPainterPath hand;
    hand.addEllipse(palm, 46, 52);
    const qreal fingerTips[][2] = {{-36, -96}, {-12, -114}, {14, -112}, {38, -94}};
    for (const auto& tip : fingerTips)
        hand = hand.united(limb(palm + QPointF(tip[0] * 0.6, -24), palm + QPointF(tip[0], tip[1]), 26, 22));
    hand = hand.united(limb(palm + QPointF(-28, 16), palm + QPointF(-72, -12), 28, 22));
    fillShape(painter, hand, skinAcross(palm.x() - 80, palm.x() + 56), Palette::skinLine, 3);
}

} // namespace DemoModel::Artwork
