/*
 * Paints one texture by going through the regions of all textures and filling those that belong to
 * the requested one, then encodes the picture as PNG.
 */
#include "textures.h"

#include "art_regions.h"

#include <model_folder_kit/png_file.h>

#include <QImage>
#include <QPainter>

namespace TestModel {

QByteArray texturePng(int texture)
{
    QImage picture(textureSize, textureSize, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the background must be cleared first.
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is encoded.
        QPainter painter(&picture);
        for (const ArtRegion& region : artRegions()) {
            if (region.texture != texture)
                continue;
            const PixelBox& box = region.box;
            painter.fillRect(QRectF(box.left, box.top, box.width(), box.height()),
                             QColor(region.colour.red, region.colour.green, region.colour.blue));
        }
    }
    return ModelFolderKit::pngFile(picture, QStringLiteral("texture %1").arg(texture));
}

} // namespace TestModel
