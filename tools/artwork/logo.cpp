/*
 * Paints the logo mark into transparent images, alone for the icon and above two lines of text on
 * a card for the splash. drawMark takes its measures from the width of the box it is given, so one
 * routine serves both. The layout of the splash runs downwards, each text box starting from the
 * bottom of what precedes it.
 */
#include "logo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Artwork {
namespace {

const QColor accent(0xff, 0x77, 0x8f);
const QColor accentDeep(0xde, 0x43, 0x68);
const QColor cardTop(0xf7, 0xf8, 0xfa);
const QColor cardBottom(0xe6, 0xea, 0xee);
const QColor cardEdge(0xd6, 0xdc, 0xe2);

// A rounded badge in the accent colour holding a white "V" whose right stroke ends
// in a small spark: the mark of the product.
void drawMark(QPainter& painter, const QRectF& box)
{
    // Both directions scale with the width, so the box has to be square.
    const qreal s = box.width();
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0.0, accent);
    fill.setColorAt(1.0, accentDeep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, s * 0.24, s * 0.24);

    QPainterPath v;
    v.moveTo(box.left() + s * 0.24, box.top() + s * 0.27);
    v.lineTo(box.left() + s * 0.50, box.top() + s * 0.76);
    v.lineTo(box.left() + s * 0.72, box.top() + s * 0.35);
    // The lower limit takes over below 12.5 pixels, where 12 % would be thinner than 1.5.
    QPen stroke(Qt::white, qMax(1.5, s * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(stroke);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(v);

    // At 16 pixels the spark would have a radius of about one pixel, so it is left out.
    if (s >= 24) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(box.left() + s * 0.80, box.top() + s * 0.18), s * 0.065, s * 0.065);
    }
}

} // namespace

QImage drawSplash(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The inset leaves room for the outline, half of which, 0.75 pixels, falls outside the
    // rectangle.
    const QRectF card(1.5, 1.5, width - 3.0, height - 3.0);
    QLinearGradient cardFill(card.topLeft(), card.bottomLeft());
    cardFill.setColorAt(0.0, cardTop);
    cardFill.setColorAt(1.0, cardBottom);
    painter.setPen(QPen(cardEdge, 1.5));
    painter.setBrush(cardFill);
    painter.drawRoundedRect(card, 22, 22);

    const qreal markSize = width * 0.42;
    drawMark(painter, QRectF((width - markSize) / 2, height * 0.17, markSize, markSize));

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(int(width * 0.13));
    title.setBold(true);
    title.setLetterSpacing(QFont::PercentageSpacing, 104);
    painter.setFont(title);
    painter.setPen(accent);
    // At 310 x 390 the title starts at 66.3 + 130.2 + 19.5 = 216 and is 52.7 high, so the tagline
    // begins at 268.7.
    const QRectF titleBox(0, height * 0.17 + markSize + height * 0.05, width, width * 0.17);
    painter.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Vantor"));

    QFont tagline(QStringLiteral("DejaVu Sans"));
    tagline.setPixelSize(int(width * 0.042));
    painter.setFont(tagline);
    painter.setPen(QColor(0x9b, 0xaa, 0xb7));
    painter.drawText(QRectF(0, titleBox.bottom(), width, width * 0.08), Qt::AlignCenter,
                     QStringLiteral("avatar maker for FaceRig"));
    return image;
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Small icons use the full area; from 32 pixels on a margin of 1/32 is kept, which is 8 pixels
    // at 256.
    const qreal inset = size >= 32 ? size / 32.0 : 0.0;
    drawMark(painter, QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
    return image;
}

} // namespace Artwork
