/*
 * Makes a one-pixel texture whose image is painted by QPainter, so no image file is needed. It is
 * returned without a parent, so the caller must give it one.
 */
#include "tarvik/qt3d/transparent_texture.h"

#include <Qt3DRender/QPaintedTextureImage>
#include <Qt3DRender/QTexture>

#include <QPainter>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

class TransparentImage : public Qt3DRender::QPaintedTextureImage
{
public:
    TransparentImage() { setSize(QSize(1, 1)); }

protected:
    void paint(QPainter* painter) override
    {
        // Source mode overwrites the pixel; the default mode would blend in a transparent colour
        // and change nothing.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->fillRect(QRect(0, 0, 1, 1), ::Qt::transparent);
    }
};

} // namespace

Qt3DRender::QAbstractTexture* createTransparentTexture()
{
    auto* texture = new Qt3DRender::QTexture2D;
    texture->addTextureImage(new TransparentImage);
    return texture;
}

} // namespace Pelora::Tarvik::Framework::Qt3D
