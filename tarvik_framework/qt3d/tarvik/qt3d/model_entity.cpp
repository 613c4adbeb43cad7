/*
 * Holds the node tree of one model and keeps it moving. Nodes handed in are parented to a group
 * entity, which then owns them, and are also listed through guarded pointers that turn null if a
 * node is deleted elsewhere. Each update refreshes the shared positions first and then the normal
 * and mask entities. Placement is kept as blended numbers that are written into the transform.
 */
#include "tarvik/qt3d/model_entity.h"

#include "tarvik/qt3d/drawable_entity.h"
#include "tarvik/qt3d/model_positions.h"
#include "tarvik/qt3d/model_textures.h"
#include "tarvik/qt3d/transparent_texture.h"

#include <Qt3DCore/QTransform>
#include <Qt3DRender/QAbstractTexture>
#include <Qt3DRender/QLayer>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

Qt3DCore::QEntity* group(const char* name, Qt3DCore::QNode* parent)
{
    auto* entity = new Qt3DCore::QEntity(parent);
    entity->setObjectName(QString::fromLatin1(name));
    return entity;
}

float blended(float current, float value, float weight)
{
    return (1.0f - weight) * current + value * weight;
}

} // namespace

Model::Model(const QStringList& texturePaths, Qt3DCore::QNode* parent)
    : Qt3DCore::QEntity(parent)
{
    setObjectName(QStringLiteral("Pelora Model"));
    m_drawableGroup = group("Drawables", this);
    m_textureGroup = group("Textures", this);
    m_maskDrawableGroup = group("Mask Drawables", this);
    m_maskTextureGroup = group("Mask Textures", this);
    m_maskLayerGroup = group("Mask Layers", this);
    // The texture group must exist by now, since both the loaded textures and the missing texture
    // are parented to it. The callback runs only for a file that cannot be used, so a model with
    // good files makes no missing texture here.
    m_textures = loadModelTextures(texturePaths, m_textureGroup, [this] { return missingTexture(); });
    m_transform = new Qt3DCore::QTransform;
    addComponent(m_transform);
}

// Defined here because the header only declares ModelPositions, and the unique_ptr needs the full
// type to delete it.
Model::~Model() = default;

Qt3DCore::QTransform* Model::transform() const
{
    return m_transform;
}

Qt3DRender::QAbstractTexture* Model::texture(int index)
{
    if (index >= 0 && index < m_textures.size() && m_textures[index])
        return m_textures[index];
    return missingTexture();
}

// Made on first need and then shared by every failed file and every index out of range. If it has
// been deleted meanwhile, the next call makes another.
Qt3DRender::QAbstractTexture* Model::missingTexture()
{
    if (!m_missingTexture) {
        m_missingTexture = createTransparentTexture();
        m_missingTexture->setObjectName(QStringLiteral("Missing Texture"));
        m_missingTexture->setParent(m_textureGroup.data());
    }
    return m_missingTexture;
}

void Model::addDrawable(Drawable* drawable)
{
    drawable->setParent(m_drawableGroup.data());
    m_drawables.append(drawable);
}

void Model::addMaskDrawable(Drawable* drawable)
{
    drawable->setParent(m_maskDrawableGroup.data());
    m_maskDrawables.append(drawable);
}

void Model::addMaskTexture(Qt3DRender::QAbstractTexture* texture)
{
    texture->setParent(m_maskTextureGroup.data());
    m_maskTextures.append(texture);
}

void Model::addMaskLayer(Qt3DRender::QLayer* layer)
{
    layer->setParent(m_maskLayerGroup.data());
    m_maskLayers.append(layer);
}

// Replacing the positions does not delete their Qt3D buffers, which belong to the node they were
// parented to.
void Model::setPositions(std::unique_ptr<ModelPositions> positions)
{
    m_positions = std::move(positions);
}

void Model::update()
{
    if (m_positions)
        m_positions->update();
    for (const QPointer<Drawable>& drawable : qAsConst(m_drawables)) {
        if (drawable)
            drawable->update(false);
    }
    for (const QPointer<Drawable>& drawable : qAsConst(m_maskDrawables)) {
        if (drawable)
            drawable->update(true);
    }
}

// Only x of the translation changes; y and z are read back and kept. The blend starts from the
// last blended value, so repeated calls approach the target step by step.
void Model::setX(float value, float weight)
{
    m_x = blended(m_x, value, weight);
    QVector3D translation = m_transform->translation();
    translation.setX(m_x);
    m_transform->setTranslation(translation);
}

void Model::setY(float value, float weight)
{
    m_y = blended(m_y, value, weight);
    QVector3D translation = m_transform->translation();
    translation.setY(m_y);
    m_transform->setTranslation(translation);
}

// The z scale is kept as it is, so zooming does not stretch the depth that sorts the drawables.
void Model::setScale(float value, float weight)
{
    m_scale = blended(m_scale, value, weight);
    m_transform->setScale3D(QVector3D(m_scale, m_scale, m_transform->scale3D().z()));
}

} // namespace Pelora::Tarvik::Framework::Qt3D
