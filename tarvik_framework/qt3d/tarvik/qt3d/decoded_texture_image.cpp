#include "tarvik/qt3d/decoded_texture_image.h"

#include <Qt3DRender/QTextureImageDataGenerator>

#include <utility>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

// Hands the same pixels to Qt3D whenever it asks; they are never read again.
class DecodedImageGenerator : public Qt3DRender::QTextureImageDataGenerator
{
public:
    explicit DecodedImageGenerator(Qt3DRender::QTextureImageDataPtr data)
        : m_data(std::move(data))
    {
    }

    Qt3DRender::QTextureImageDataPtr operator()() override { return m_data; }

    bool operator==(const Qt3DRender::QTextureImageDataGenerator& other) const override
    {
        const auto* decoded = functor_cast<DecodedImageGenerator>(&other);
        return decoded && decoded->m_data == m_data;
    }

    QT3D_FUNCTOR(DecodedImageGenerator)

private:
    Qt3DRender::QTextureImageDataPtr m_data;
};

} // namespace

DecodedTextureImage::DecodedTextureImage(QImage picture, Qt3DCore::QNode* parent)
    : Qt3DRender::QAbstractTextureImage(parent)
    , m_data(Qt3DRender::QTextureImageDataPtr::create())
{
    // Converted and flipped in place: setImage then copies the pixels once, where a
    // picture in another format would be converted into a second whole copy first.
    picture.convertTo(QImage::Format_RGBA8888);
    m_data->setImage(std::move(picture).mirrored());
}

Qt3DRender::QTextureImageDataGeneratorPtr DecodedTextureImage::dataGenerator() const
{
    return Qt3DRender::QTextureImageDataGeneratorPtr(new DecodedImageGenerator(m_data));
}

} // namespace Pelora::Tarvik::Framework::Qt3D
