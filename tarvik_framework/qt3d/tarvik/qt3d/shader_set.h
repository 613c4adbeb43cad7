#pragma once

// The layer and shader programs that all drawables of one model share: the main
// layer marks what the window pass draws; the programs draw plain, mask, clipped
// and inverse-clipped drawables.

#include <QPointer>

namespace Qt3DCore {
class QNode;
}
namespace Qt3DRender {
class QLayer;
class QShaderProgram;
} // namespace Qt3DRender

namespace Pelora::Tarvik::Framework::Qt3D {

struct ShaderSet
{
    QPointer<Qt3DRender::QLayer> mainLayer;
    QPointer<Qt3DRender::QShaderProgram> defaultProgram;
    QPointer<Qt3DRender::QShaderProgram> maskProgram;
    QPointer<Qt3DRender::QShaderProgram> maskedProgram;
    QPointer<Qt3DRender::QShaderProgram> invertedMaskedProgram;

    // Makes the five nodes, without a parent.
    static ShaderSet create();
    // Parents all five nodes to `parent`.
    void setParent(Qt3DCore::QNode* parent) const;
};

} // namespace Pelora::Tarvik::Framework::Qt3D
