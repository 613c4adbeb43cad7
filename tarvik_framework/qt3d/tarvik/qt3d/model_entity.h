#pragma once

// The entity of a whole model: its textures, the drawable entities in their groups,
// the mask textures, layers and entities, and the transform that places the model.

#include <Qt3DCore/QEntity>

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace Qt3DCore {
class QTransform;
}
namespace Qt3DRender {
class QAbstractTexture;
class QLayer;
} // namespace Qt3DRender

namespace Pelora::Tarvik::Framework::Qt3D {

class Drawable;
class ModelPositions;

class Model : public Qt3DCore::QEntity
{
    Q_OBJECT

public:
    // Creates the groups, the transform and the textures: one entry per path, in
    // texture-index order, entries naming the same file sharing one texture.
    explicit Model(const QStringList& texturePaths, Qt3DCore::QNode* parent = nullptr);
    ~Model() override;

    // The model's texture `index`, or a transparent stand-in when it has none.
    Qt3DRender::QAbstractTexture* texture(int index);
    const QList<QPointer<Qt3DRender::QAbstractTexture>>& textures() const { return m_textures; }
    const QList<QPointer<Qt3DRender::QAbstractTexture>>& maskTextures() const { return m_maskTextures; }
    const QList<QPointer<Qt3DRender::QLayer>>& maskLayers() const { return m_maskLayers; }
    const QList<QPointer<Drawable>>& drawables() const { return m_drawables; }
    const QList<QPointer<Drawable>>& maskDrawables() const { return m_maskDrawables; }
    Qt3DCore::QTransform* transform() const;

    // Each adds the node to its group and to its list.
    void addDrawable(Drawable* drawable);
    void addMaskDrawable(Drawable* drawable);
    void addMaskTexture(Qt3DRender::QAbstractTexture* texture);
    void addMaskLayer(Qt3DRender::QLayer* layer);
    // The position buffer of all drawables, its buffers parented to this entity.
    void setPositions(std::unique_ptr<ModelPositions> positions);
    ModelPositions* positions() const { return m_positions.get(); }

    // The per-tick copy from the core into the position buffer and into every
    // drawable and mask entity.
    void update();

    // Each blends the value in: (1 - weight) x current + weight x value.
    void setX(float value, float weight);
    void setY(float value, float weight);
    void setScale(float value, float weight);
    float x() const { return m_x; }
    float y() const { return m_y; }
    float scale() const { return m_scale; }

private:
    Qt3DRender::QAbstractTexture* missingTexture();

    QList<QPointer<Qt3DRender::QAbstractTexture>> m_textures;
    QList<QPointer<Qt3DRender::QAbstractTexture>> m_maskTextures;
    QList<QPointer<Qt3DRender::QLayer>> m_maskLayers;
    QList<QPointer<Drawable>> m_drawables;
    QList<QPointer<Drawable>> m_maskDrawables;
    QPointer<Qt3DCore::QTransform> m_transform;
    QPointer<Qt3DCore::QEntity> m_drawableGroup;
    QPointer<Qt3DCore::QEntity> m_textureGroup;
    QPointer<Qt3DCore::QEntity> m_maskDrawableGroup;
    QPointer<Qt3DCore::QEntity> m_maskTextureGroup;
    QPointer<Qt3DCore::QEntity> m_maskLayerGroup;
    QPointer<Qt3DRender::QAbstractTexture> m_missingTexture;
    std::unique_ptr<ModelPositions> m_positions;
    float m_x = 0;
    float m_y = 0;
    float m_scale = 1.0f;
};

} // namespace Pelora::Tarvik::Framework::Qt3D
