/*
 * Turns the shared list of art regions into pictures of flat boxes; a texture number that no
 * region carries gives a fully transparent one.
 */
#include "textures.h"

#include "art_regions.h"

#include <QPainter>

namespace TestModel {

QImage texturePicture(int texture)
{
    QImage picture(textureSize, textureSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        // Ends with this block, so that painting is finished before the picture is returned.
        QPainter painter(&picture);
        for (const ArtRegion& region : artRegions()) {
            if (region.texture != texture)
                continue;
            const PixelBox& box = region.box;
            painter.fillRect(QRectF(box.left, box.top, box.width(), box.height()),
                             QColor(region.colour.red, region.colour.green, region.colour.blue));
        }
    }
    return picture;
}

} // namespace TestModel
