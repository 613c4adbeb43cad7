/*
 * Paints a texture by running the painter of each piece that belongs to it, under a transform that
 * carries the piece's canvas area onto its box in the sprite sheet.
 */
#include "textures.h"

#include "paint_tools.h"
#include "pieces.h"
#include "sprite_sheet.h"

#include <QPainter>
#include <QTransform>

namespace DemoModel {
namespace {

// Carries the drawing's canvas area (mirrored first, for a mirrored drawing) onto
// its box in the texture.
QTransform canvasToTexture(const Piece& piece, const PixelBox& box)
{
    QTransform toBox;
    // The calls act on a point in reverse order: the area's corner moves to the origin, then comes
    // the scaling, then the shift to the box.
    toBox.translate(box.left, box.top);
    toBox.scale(box.width() / piece.area.width(), box.height() / piece.area.height());
    toBox.translate(-piece.area.left, -piece.area.top);
    if (!piece.mirrored)
        return toBox;
    return Paint::mirrorImage() * toBox;
}

} // namespace

QImage texturePicture(int texture)
{
    QImage picture(textureSize, textureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the picture is converted.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Piece& piece : pieces()) {
            if (piece.texture != texture)
                continue;
            const PixelBox box = textureAreaOf(piece.mesh).box;
            painter.save();
            // Set before the transform, the clip is in texture pixels and keeps a drawing out of
            // its neighbours' boxes.
            painter.setClipRect(QRectF(box.left, box.top, box.width(), box.height()));
            painter.setTransform(canvasToTexture(piece, box));
            piece.paint(painter);
            painter.restore();
        }
    }
    return picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace DemoModel
