#pragma once

// Materials of drawable entities. A normal drawable's pass blends by its blend mode
// (premultiplied colour), depth-tests and culls back faces unless double-sided; a
// mask's pass accumulates coverage without depth. Both carry "u_baseColor".

#include <QString>

namespace Qt3DRender {
class QAbstractTexture;
class QMaterial;
class QParameter;
class QShaderProgram;
} // namespace Qt3DRender

namespace Pelora::Tarvik::Framework::Qt3D {

Qt3DRender::QMaterial* createNormalMaterial(unsigned char constantFlags, float opacity);
Qt3DRender::QMaterial* createMaskMaterial(float opacity);

// The material's parameter `name`, or null.
Qt3DRender::QParameter* materialParameter(const Qt3DRender::QMaterial& material, const QString& name);
// Sets parameter `name` to the texture, adding the parameter when it is missing.
void setMaterialTexture(Qt3DRender::QMaterial& material, const QString& name, Qt3DRender::QAbstractTexture* texture);
// Puts the program on the material's first render pass.
void setMaterialProgram(Qt3DRender::QMaterial& material, Qt3DRender::QShaderProgram* program);

} // namespace Pelora::Tarvik::Framework::Qt3D
