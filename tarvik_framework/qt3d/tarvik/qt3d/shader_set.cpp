/*
 * Makes the layer and shader programs that a model's drawables share. The set holds its nodes only
 * through guarded pointers and never deletes them, so after create() the caller must give them an
 * owner with setParent(). Copies of a set refer to the same nodes.
 */
#include "tarvik/qt3d/shader_set.h"

#include "tarvik/qt3d/shader_sources.h"

#include <Qt3DRender/QLayer>
#include <Qt3DRender/QShaderProgram>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

Qt3DRender::QShaderProgram* program(const char* name, const char* vertex, const char* fragment)
{
    auto* shader = new Qt3DRender::QShaderProgram;
    shader->setObjectName(QString::fromLatin1(name));
    shader->setVertexShaderCode(QByteArray(vertex));
    shader->setFragmentShaderCode(QByteArray(fragment));
    return shader;
}

} // namespace

ShaderSet ShaderSet::create()
{
    using namespace ShaderSources;
    ShaderSet set;
    set.mainLayer = new Qt3DRender::QLayer;
    set.mainLayer->setObjectName(QStringLiteral("Main Layer"));
    set.defaultProgram = program("Default Shader", defaultVertex, defaultFragment);
    // A mask needs no clip position, so it uses the plain vertex stage. The two clipped programs
    // below share the masked one and differ only in their fragment stage.
    set.maskProgram = program("Mask Shader", defaultVertex, maskFragment);
    set.maskedProgram = program("Masked Shader", maskedVertex, maskedFragment);
    set.invertedMaskedProgram = program("Inv Masked Shader", maskedVertex, invertedMaskedFragment);
    return set;
}

void ShaderSet::setParent(Qt3DCore::QNode* parent) const
{
    // The casts give the list a single element type; a node that has been deleted is skipped.
    for (Qt3DCore::QNode* node :
         {static_cast<Qt3DCore::QNode*>(mainLayer.data()), static_cast<Qt3DCore::QNode*>(defaultProgram.data()),
          static_cast<Qt3DCore::QNode*>(maskProgram.data()), static_cast<Qt3DCore::QNode*>(maskedProgram.data()),
          static_cast<Qt3DCore::QNode*>(invertedMaskedProgram.data())}) {
        if (node)
            node->setParent(parent);
    }
}

} // namespace Pelora::Tarvik::Framework::Qt3D
