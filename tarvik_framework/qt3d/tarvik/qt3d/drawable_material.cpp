/*
 * Assembles the Qt3D materials that drawables are rendered with and changes their parameters
 * afterwards. Both create functions choose the render states and leave the nesting of pass,
 * technique and effect to materialWith(). Each part is handed over without a parent and adopted by
 * the one that takes it, so the material owns the tree and setMaterialProgram() can find the pass
 * among its descendants. The create functions set neither shader program nor textures; the caller
 * adds those.
 */
#include "tarvik/qt3d/drawable_material.h"

#include <mirell_core/mirell_core.h>

#include <Qt3DRender/QAbstractTexture>
#include <Qt3DRender/QBlendEquation>
#include <Qt3DRender/QBlendEquationArguments>
#include <Qt3DRender/QCullFace>
#include <Qt3DRender/QDepthTest>
#include <Qt3DRender/QEffect>
#include <Qt3DRender/QFilterKey>
#include <Qt3DRender/QGraphicsApiFilter>
#include <Qt3DRender/QMaterial>
#include <Qt3DRender/QMultiSampleAntiAliasing>
#include <Qt3DRender/QNoDepthMask>
#include <Qt3DRender/QParameter>
#include <Qt3DRender/QRenderPass>
#include <Qt3DRender/QTechnique>

#include <QVector4D>

#include <initializer_list>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

using Blend = Qt3DRender::QBlendEquationArguments;
using Qt3DRender::QRenderState;

// Colour and alpha have separate factors. With the equation from addEquation() the result is
// source * source factor + destination * destination factor.
Blend* blendArguments(Blend::Blending sourceRgb, Blend::Blending destinationRgb, Blend::Blending sourceAlpha,
                      Blend::Blending destinationAlpha)
{
    auto* arguments = new Blend;
    arguments->setSourceRgb(sourceRgb);
    arguments->setDestinationRgb(destinationRgb);
    arguments->setSourceAlpha(sourceAlpha);
    arguments->setDestinationAlpha(destinationAlpha);
    return arguments;
}

// The colours arrive premultiplied, so "over" is One / OneMinusSourceAlpha.
Blend* blendFor(unsigned char constantFlags)
{
    // Additive wins if both flags are set. Source 0.25 on 0.5 gives 0.75, and the target's alpha
    // is left as it was.
    if (constantFlags & Mirell::Core::mrlFlagBlendAdd)
        return blendArguments(Blend::One, Blend::One, Blend::Zero, Blend::One);
    // Source colour 0.25 with alpha 0.5 on 0.8 gives 0.25 * 0.8 + 0.8 * (1 - 0.5) = 0.6. A fully
    // transparent source, premultiplied to 0, leaves the target unchanged.
    if (constantFlags & Mirell::Core::mrlFlagBlendMultiply)
        return blendArguments(Blend::DestinationColor, Blend::OneMinusSourceAlpha, Blend::Zero, Blend::One);
    // The same source on 0.8 gives 0.25 + 0.8 * (1 - 0.5) = 0.65. Alpha is summed, so 0.5 on 0.25
    // gives 0.75.
    return blendArguments(Blend::One, Blend::OneMinusSourceAlpha, Blend::One, Blend::One);
}

Qt3DRender::QBlendEquation* addEquation()
{
    auto* equation = new Qt3DRender::QBlendEquation;
    equation->setBlendFunction(Qt3DRender::QBlendEquation::Add);
    return equation;
}

Qt3DRender::QCullFace* culling(Qt3DRender::QCullFace::CullingMode mode)
{
    auto* cull = new Qt3DRender::QCullFace;
    cull->setMode(mode);
    return cull;
}

// One effect, one forward technique for OpenGL 3.1 core, one pass with `states`,
// and "u_baseColor" = (1, 1, 1, opacity).
Qt3DRender::QMaterial* materialWith(std::initializer_list<QRenderState*> states, float opacity)
{
    auto* pass = new Qt3DRender::QRenderPass;
    for (QRenderState* state : states)
        pass->addRenderState(state);

    auto* technique = new Qt3DRender::QTechnique;
    auto* style = new Qt3DRender::QFilterKey;
    style->setName(QStringLiteral("renderingStyle"));
    style->setValue(QStringLiteral("forward"));
    technique->addFilterKey(style);
    Qt3DRender::QGraphicsApiFilter* api = technique->graphicsApiFilter();
    // Qt3D uses the technique only where the OpenGL context meets this filter.
    api->setApi(Qt3DRender::QGraphicsApiFilter::OpenGL);
    api->setMajorVersion(3);
    api->setMinorVersion(1);
    api->setProfile(Qt3DRender::QGraphicsApiFilter::CoreProfile);
    technique->addRenderPass(pass);

    auto* effect = new Qt3DRender::QEffect;
    effect->addTechnique(technique);

    auto* material = new Qt3DRender::QMaterial;
    material->setEffect(effect);
    material->addParameter(new Qt3DRender::QParameter(QStringLiteral("u_baseColor"), QVector4D(1, 1, 1, opacity)));
    return material;
}

} // namespace

Qt3DRender::QMaterial* createNormalMaterial(unsigned char constantFlags, float opacity)
{
    auto* depth = new Qt3DRender::QDepthTest;
    // A fragment at exactly the stored depth still passes, so drawables that share a depth can
    // blend over each other.
    depth->setDepthFunction(Qt3DRender::QDepthTest::LessOrEqual);
    const bool doubleSided = constantFlags & Mirell::Core::mrlFlagDoubleSided;
    return materialWith({blendFor(constantFlags), addEquation(), depth,
                         culling(doubleSided ? Qt3DRender::QCullFace::NoCulling : Qt3DRender::QCullFace::Back),
                         new Qt3DRender::QMultiSampleAntiAliasing},
                        opacity);
}

Qt3DRender::QMaterial* createMaskMaterial(float opacity)
{
    // With culling off, triangles facing away count towards the mask too; with depth writes off,
    // one mask leaves no depth behind that could hide the next.
    return materialWith({blendArguments(Blend::One, Blend::OneMinusSourceAlpha, Blend::One, Blend::One), addEquation(),
                         new Qt3DRender::QNoDepthMask, culling(Qt3DRender::QCullFace::NoCulling)},
                        opacity);
}

Qt3DRender::QParameter* materialParameter(const Qt3DRender::QMaterial& material, const QString& name)
{
    for (Qt3DRender::QParameter* parameter : material.parameters()) {
        if (parameter->name() == name)
            return parameter;
    }
    return nullptr;
}

void setMaterialTexture(Qt3DRender::QMaterial& material, const QString& name, Qt3DRender::QAbstractTexture* texture)
{
    // The variant holds the pointer as a QAbstractTexture*, whatever the texture's own class. A
    // null texture replaces the old value and does not remove the parameter.
    const QVariant value = QVariant::fromValue(texture);
    if (Qt3DRender::QParameter* parameter = materialParameter(material, name))
        parameter->setValue(value);
    else
        material.addParameter(new Qt3DRender::QParameter(name, value));
}

void setMaterialProgram(Qt3DRender::QMaterial& material, Qt3DRender::QShaderProgram* program)
{
    // Looking up the pass by type is enough because materialWith() creates just one; without a
    // pass the call does nothing.
    if (auto* pass = material.findChild<Qt3DRender::QRenderPass*>())
        pass->setShaderProgram(program);
}

} // namespace Pelora::Tarvik::Framework::Qt3D
