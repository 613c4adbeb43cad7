#pragma once

// A texture image made from pixels that the program has already read and checked,
// so that Qt3D never opens a model's file itself: its own loader would open a named
// pipe on the render thread and wait there for good.

#include <Qt3DRender/QAbstractTextureImage>
#include <Qt3DRender/QTextureImageData>

#include <QImage>

namespace Pelora::Tarvik::Framework::Qt3D {

class DecodedTextureImage : public Qt3DRender::QAbstractTextureImage
{
    Q_OBJECT

public:
    // Flips the picture vertically, as Qt3D does with the files it loads; a picture
    // moved in is converted to RGBA and flipped in place rather than copied.
    explicit DecodedTextureImage(QImage picture, Qt3DCore::QNode* parent = nullptr);

    const Qt3DRender::QTextureImageDataPtr& data() const { return m_data; }

protected:
    Qt3DRender::QTextureImageDataGeneratorPtr dataGenerator() const override;

private:
    Qt3DRender::QTextureImageDataPtr m_data;
};

} // namespace Pelora::Tarvik::Framework::Qt3D
