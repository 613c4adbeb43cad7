#pragma once

// The entity of one drawable: its mesh, its material and a transform that puts it
// at the depth of its render order. Each tick copies the core's depth and opacity
// into it (its positions are a range of the model's position buffer, which the model
// entity updates). A mask entity is the same mesh drawn into mask textures.

#include "tarvik/qt3d/drawable_geometry.h"

#include <Qt3DCore/QEntity>

#include <QPointer>
#include <QString>

namespace Qt3DCore {
class QTransform;
}
namespace Qt3DRender {
class QAbstractTexture;
class QGeometryRenderer;
class QMaterial;
class QParameter;
class QShaderProgram;
} // namespace Qt3DRender

namespace Pelora::Tarvik::Framework::Qt {
class Drawable;
}

namespace Pelora::Tarvik::Framework::Qt3D {

class Drawable : public Qt3DCore::QEntity
{
    Q_OBJECT
    Q_PROPERTY(float opacity READ opacity)
    Q_PROPERTY(QString id READ id)
    Q_PROPERTY(int drawOrder READ drawOrder)
    Q_PROPERTY(int renderOrder READ renderOrder)

public:
    // `depthPerRenderOrder` is how far in front of the model plane each render order
    // step puts it (see drawableDepthStep); `positions` is the source's range of the
    // model's position buffer.
    Drawable(Framework::Qt::Drawable* source, bool isMask, double depthPerRenderOrder, const PositionRange& positions,
             Qt3DCore::QNode* parent = nullptr);

    // Read live from the model; 0 or "" once the model is gone.
    float opacity() const;
    QString id() const;
    int drawOrder() const;
    int renderOrder() const;

    Framework::Qt::Drawable* source() const;
    Qt3DRender::QMaterial* material() const;
    Qt3DCore::QTransform* transform() const;

    void setTexture(Qt3DRender::QAbstractTexture* texture);
    void setMaskTexture(Qt3DRender::QAbstractTexture* texture);
    void setShaderProgram(Qt3DRender::QShaderProgram* program);

    // The per-tick copy from the core: depth and base colour.
    void update(bool isMask);

private:
    float depth() const;

    QPointer<Framework::Qt::Drawable> m_source;
    QPointer<Qt3DRender::QGeometryRenderer> m_geometryRenderer;
    QPointer<Qt3DRender::QMaterial> m_material;
    QPointer<Qt3DCore::QTransform> m_transform;
    QPointer<Qt3DRender::QParameter> m_baseColor;
    double m_depthPerRenderOrder;
    // What the last update set: equal values are not set again, which spares the
    // variant (heap-held for a QVector4D) and Qt3D's comparison every tick.
    int m_shownRenderOrder;
    float m_shownAlpha = -1.0f;
};

// Depth per render order: 1/100 as a rule; models with so many drawables that the
// top ones would pass the camera's near plane get their depths spread evenly below it.
double drawableDepthStep(int drawableCount);

} // namespace Pelora::Tarvik::Framework::Qt3D
