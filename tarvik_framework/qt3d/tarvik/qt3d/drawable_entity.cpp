/*
 * Builds the Qt3D entity of one drawable, normal or mask, and keeps it in step with the model. The
 * constructor makes the geometry, material and transform and looks up the material's base colour
 * parameter; update() then touches the transform or the colour only when render order or alpha
 * differs from what was last shown. The source is held weakly, so the public getters for model
 * values and update() test it first.
 */
#include "tarvik/qt3d/drawable_entity.h"

#include "tarvik/model/model_views.h"
#include "tarvik/qt/qt_model_children.h"
#include "tarvik/qt3d/drawable_material.h"

#include <mirell_core/mirell_core.h>

#include <Qt3DCore/QTransform>
#include <Qt3DRender/QGeometryRenderer>
#include <Qt3DRender/QMaterial>
#include <Qt3DRender/QParameter>

#include <QVector4D>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

// The camera sits at z = 10 with its near plane 0.1 in front of it: at 1/100 per
// render order, 990 drawables reach it.
constexpr double usualDepthStep = 0.01;
constexpr int firstSpreadDrawableCount = 990;
// Stays short of the near plane, which lies at z = 9.9.
constexpr double spreadDepth = 9.8;

} // namespace

double drawableDepthStep(int drawableCount)
{
    // With 989 drawables, render order 988 lies at 9.88; with 2000 the step is 0.0049 and order
    // 1999 lies at about 9.795. A count of 0 takes the first branch, so nothing divides by it.
    return drawableCount < firstSpreadDrawableCount ? usualDepthStep : spreadDepth / drawableCount;
}

Drawable::Drawable(Framework::Qt::Drawable* source, bool isMask, double depthPerRenderOrder,
                   const PositionRange& positions, Qt3DCore::QNode* parent)
    : Qt3DCore::QEntity(parent)
    , m_source(source)
    , m_depthPerRenderOrder(depthPerRenderOrder)
    , m_shownRenderOrder(source->renderOrder())
{
    const Framework::Drawable& view = source->view();
    m_geometryRenderer = createDrawableGeometry(view, positions);
    m_material =
        isMask ? createMaskMaterial(view.opacity()) : createNormalMaterial(view.constantFlags(), view.opacity());
    m_baseColor = materialParameter(*m_material, QStringLiteral("u_baseColor"));
    m_transform = new Qt3DCore::QTransform;
    m_transform->setTranslation(QVector3D(0, 0, depth()));
    // Mask entities share the source with the normal one and must not register in its place.
    if (!isMask)
        source->setEntity(this);
    // The three components have no parent yet; addComponent() makes this entity their parent, so
    // they are deleted with it.
    addComponent(m_geometryRenderer);
    addComponent(m_material);
    addComponent(m_transform);
}

Framework::Qt::Drawable* Drawable::source() const
{
    return m_source;
}

Qt3DRender::QMaterial* Drawable::material() const
{
    return m_material;
}

Qt3DCore::QTransform* Drawable::transform() const
{
    return m_transform;
}

float Drawable::depth() const
{
    // Reads the source untested: the constructor has just used it and update() returns early
    // without it.
    return float(double(m_source->renderOrder()) * m_depthPerRenderOrder);
}

float Drawable::opacity() const
{
    return m_source ? m_source->opacity() : 0.0f;
}

QString Drawable::id() const
{
    return m_source ? m_source->id() : QString();
}

int Drawable::drawOrder() const
{
    return m_source ? m_source->drawOrder() : 0;
}

int Drawable::renderOrder() const
{
    return m_source ? m_source->renderOrder() : 0;
}

void Drawable::setTexture(Qt3DRender::QAbstractTexture* texture)
{
    setMaterialTexture(*m_material, QStringLiteral("s_texture0"), texture);
}

void Drawable::setMaskTexture(Qt3DRender::QAbstractTexture* texture)
{
    setMaterialTexture(*m_material, QStringLiteral("s_texture1"), texture);
}

void Drawable::setShaderProgram(Qt3DRender::QShaderProgram* program)
{
    setMaterialProgram(*m_material, program);
}

void Drawable::update(bool isMask)
{
    if (!m_source)
        return;
    const Framework::Drawable& view = m_source->view();
    if (m_source->renderOrder() != m_shownRenderOrder) {
        m_shownRenderOrder = m_source->renderOrder();
        m_transform->setTranslation(QVector3D(0, 0, depth()));
    }

    // A mask works at full strength whatever its own opacity or visibility.
    float alpha = 1.0f;
    // A hidden drawable stays in the scene and is drawn with alpha 0.
    if (!isMask)
        alpha = (view.dynamicFlags() & Mirell::Core::mrlFlagVisible) ? view.opacity() : 0.0f;
    // m_shownAlpha starts at -1, which neither a mask's 1 nor a hidden drawable's 0 equals, so
    // their first update sets the colour.
    if (m_baseColor && alpha != m_shownAlpha) {
        m_shownAlpha = alpha;
        m_baseColor->setValue(QVector4D(1, 1, 1, alpha));
    }
}

} // namespace Pelora::Tarvik::Framework::Qt3D
