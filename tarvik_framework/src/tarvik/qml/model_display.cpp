/*
 * Builds the Qt3D nodes that show a model, refreshes them and takes them down. A build starts by
 * clearing, so a display holds at most one entity and one shader set; update() does nothing
 * between a clear and the next build.
 */
#include "tarvik/qml/model_display.h"

#include "tarvik/qt3d/model_build.h"
#include "tarvik/qt3d/model_entity.h"

#include <Qt3DRender/QLayer>
#include <Qt3DRender/QShaderProgram>

namespace Pelora::Tarvik::Framework::Qml {

ModelDisplay::~ModelDisplay()
{
    clear();
}

void ModelDisplay::build(Qt::Model& model, Qt3DCore::QNode* parent)
{
    clear();
    m_shaders = Qt3D::ShaderSet::create();
    m_shaders.setParent(parent);
    m_entity = Qt3D::buildModel(m_shaders, model, parent);
}

void ModelDisplay::clear()
{
    // The guarded pointers are null for nodes that went with their parent entity.
    delete m_entity.data();
    // The shaders go after the entity that draws with them.
    delete m_shaders.mainLayer.data();
    delete m_shaders.defaultProgram.data();
    delete m_shaders.maskProgram.data();
    delete m_shaders.maskedProgram.data();
    delete m_shaders.invertedMaskedProgram.data();
}

void ModelDisplay::update()
{
    if (m_entity)
        m_entity->update();
}

} // namespace Pelora::Tarvik::Framework::Qml
