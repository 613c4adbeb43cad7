#include "artwork.h"

#include "character_layout.h"
#include "paint_tools.h"
#include "palette.h"

#include <cmath>
#include <vector>

namespace DemoModel::Artwork {
namespace {

using namespace Paint;

// The fringe's lower edge from right to left: the tip of a lock, then the notch
// before the next lock, and so on.
const std::vector<QPointF>& fringeEdge()
{
    static const std::vector<QPointF> edge = {
        {1298, 566}, {1264, 470}, {1236, 592}, {1188, 482}, {1150, 604}, {1096, 474}, {1052, 588}, {1012, 452},
        {962, 598},  {906, 482},  {862, 606},  {816, 486},  {778, 594},  {742, 480},  {702, 566},
    };
    return edge;
}

// Follows the edge with a lock's curve from each point to the next: from a notch the
// lock bulges out and narrows to its tip.
void traceLocks(QPainterPath& path, qreal drop)
{
    const std::vector<QPointF>& edge = fringeEdge();
    for (std::size_t i = 1; i < edge.size(); ++i) {
        const QPointF from = edge[i - 1] + QPointF(0, drop);
        const QPointF to = edge[i] + QPointF(0, drop);
        const bool towardsTip = to.y() > from.y();
        const QPointF bend = towardsTip ? QPointF(from.x(), to.y() - 40) : QPointF(to.x(), from.y() - 40);
        path.quadTo(bend, to);
    }
}

QPainterPath fringeOutline()
{
    QPainterPath outline;
    outline.moveTo(702, 566);
    outline.cubicTo(684, 330, 818, 166, 1000, 166);
    outline.cubicTo(1182, 166, 1316, 330, 1298, 566);
    traceLocks(outline, 0);
    outline.closeSubpath();
    return outline;
}

QLinearGradient hairGradient(qreal top, qreal bottom)
{
    return downwards(top, bottom, {{0, Palette::hairLight}, {0.45, Palette::hair}, {1, Palette::hairDeep}});
}

// Thin darker lines from `root` towards each point, to show the strands.
void strandLines(QPainter& painter, QPointF root, const std::vector<QPointF>& ends, qreal reach)
{
    for (const QPointF& end : ends) {
        QPainterPath line;
        const QPointF towards = root + (end - root) * reach;
        line.moveTo(root + (end - root) * 0.35);
        line.quadTo(QPointF(towards.x() + (root.x() - towards.x()) * 0.2, towards.y() - 30), towards);
        stroke(painter, line, withAlpha(Palette::hairLine, 110), 3);
    }
}

} // namespace

void hairBack(QPainter& painter)
{
    QPainterPath outline;
    outline.moveTo(1000, 182);
    outline.cubicTo(1236, 182, 1364, 360, 1362, 620);
    outline.cubicTo(1360, 860, 1346, 1060, 1372, 1246);
    const qreal tips[] = {1310, 1248, 1190, 1130};
    qreal x = 1372;
    for (qreal tip : tips) {
        outline.quadTo((x + tip) / 2, 1180, tip, 1260 - (1372 - tip) * 0.05);
        x = tip;
    }
    outline.cubicTo(1110, 1110, 1060, 1020, 1000, 1000);
    outline.cubicTo(940, 1020, 890, 1110, 870, 1226);
    x = 870;
    for (qreal tip : {810.0, 752.0, 690.0, 628.0}) {
        outline.quadTo((x + tip) / 2, 1180, tip, 1260 - (tip - 628) * 0.05);
        x = tip;
    }
    outline.cubicTo(654, 1060, 640, 860, 638, 620);
    outline.cubicTo(636, 360, 764, 182, 1000, 182);
    fillShape(painter, outline,
              downwards(182, 1260, {{0, Palette::hair}, {0.5, Palette::hairDeep}, {1, Palette::hairBackDeep}}),
              Palette::hairLine, 3);
    // Deep shade where the head and neck hide the light.
    painter.save();
    painter.setClipPath(outline);
    softSpot(painter, {1000, 900}, 260, 300, withAlpha(Palette::hairBackDeep, 220));
    painter.restore();
    strandLines(painter, {1000, 200}, {{700, 1240}, {780, 1240}, {1220, 1240}, {1300, 1240}}, 0.95);
}

void fringe(QPainter& painter)
{
    const QPainterPath outline = fringeOutline();
    fillShape(painter, outline, hairGradient(166, 606), Palette::hairLine, 3);
    std::vector<QPointF> notches;
    for (std::size_t i = 1; i < fringeEdge().size(); i += 2)
        notches.push_back(fringeEdge()[i]);
    painter.save();
    painter.setClipPath(outline);
    strandLines(painter, {1000, 190}, notches, 0.92);
    painter.restore();
}

// The fringe's shadow on the forehead: its lower edge dropped a little and faded.
void fringeShadow(QPainter& painter)
{
    QPainterPath shade;
    shade.moveTo(702, Area::fringeShadow.top + 8);
    shade.lineTo(1298, Area::fringeShadow.top + 8);
    shade.lineTo(1298, 566 + 26);
    traceLocks(shade, 26);
    shade.closeSubpath();
    fillShape(painter, shade,
              downwards(540, 640,
                        {{0, withAlpha(Palette::skinLine, 150)},
                         {0.6, withAlpha(Palette::skinLine, 90)},
                         {1, withAlpha(Palette::skinLine, 0)}}));
}

// The band of light across the crown, with teeth along its lower edge.
void hairShine(QPainter& painter)
{
    const qreal left = 768;
    const qreal right = 1232;
    const qreal ends = 356;
    const qreal rise = 110;
    // The height of the band's upper edge, an arch from end to end.
    const auto arch = [=](qreal x) {
        const qreal along = (x - left) / (right - left);
        return ends - 2 * rise * along * (1 - along);
    };
    QPainterPath band;
    band.moveTo(left, ends);
    band.quadTo((left + right) / 2, ends - rise, right, ends);
    const int teeth = 9;
    for (int i = teeth; i > 0; --i) {
        const qreal from = left + (right - left) * qreal(i) / teeth;
        const qreal to = left + (right - left) * qreal(i - 1) / teeth;
        band.lineTo((from + to) / 2, arch((from + to) / 2) + 46);
        band.lineTo(to, arch(to) + 20);
    }
    band.closeSubpath();
    fillShape(painter, band,
              downwards(ends - rise, ends + 40,
                        {{0, withAlpha(Palette::hairLight, 230)}, {1, withAlpha(Palette::hairLight, 90)}}));
}

// A long lock in front of the face's left side, hanging from its root.
void hairSide(QPainter& painter)
{
    QPainterPath lock;
    lock.moveTo(706, 440);
    lock.cubicTo(694, 640, 700, 880, 738, 1084);
    lock.cubicTo(760, 940, 800, 740, 806, 440);
    lock.closeSubpath();
    fillShape(painter, lock, hairGradient(440, 1084), Palette::hairLine, 3);
    QPainterPath strand;
    strand.moveTo(752, 470);
    strand.cubicTo(742, 650, 744, 860, 740, 1040);
    stroke(painter, strand, withAlpha(Palette::hairLine, 110), 3);
}

// The lock that stands up on the crown, curling to the right.
void ahoge(QPainter& painter)
{
    QPainterPath lock;
    lock.moveTo(986, 258);
    lock.cubicTo(978, 190, 1006, 132, 1080, 116);
    lock.cubicTo(1036, 146, 1020, 196, 1026, 258);
    lock.closeSubpath();
    fillShape(painter, lock, hairGradient(116, 258), Palette::hairLine, 3);
}

void hairClip(QPainter& painter)
{
    const QPointF centre(1206, 344);
    QPainterPath star;
    for (int corner = 0; corner < 10; ++corner) {
        const qreal radius = corner % 2 == 0 ? 40 : 18;
        const qreal angle = 3.14159265 * (corner / 5.0 - 0.5) + 0.2;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (corner == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    fillShape(painter, star, downwards(304, 384, {{0, Palette::star}, {1, Palette::starDeep}}), Palette::starLine, 3);
    softSpot(painter, centre + QPointF(-8, -10), 9, 7, withAlpha(Palette::eyeWhite, 220));
}

} // namespace DemoModel::Artwork
