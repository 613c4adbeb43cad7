#include "textures.h"

#include "art_regions.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <stdexcept>

namespace TestModel {

QByteArray texturePng(int texture)
{
    QImage picture(textureSize, textureSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        for (const ArtRegion& region : artRegions()) {
            if (region.texture != texture)
                continue;
            const PixelBox& box = region.box;
            painter.fillRect(QRectF(box.left, box.top, box.width(), box.height()),
                             QColor(region.colour.red, region.colour.green, region.colour.blue));
        }
    }

    QByteArray png;
    QBuffer device(&png);
    if (!device.open(QIODevice::WriteOnly) || !picture.save(&device, "PNG"))
        throw std::runtime_error("cannot encode texture " + std::to_string(texture) + " as PNG");
    return png;
}

} // namespace TestModel
