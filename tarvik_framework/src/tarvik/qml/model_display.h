#pragma once

// The entities with which a stand-alone PeloraModel shows its model: the model
// entity and the shaders it draws with, both under a parent entity that QML gives.
// They belong to the display: replacing or clearing it deletes them.

#include "tarvik/qt3d/shader_set.h"

#include <QPointer>

namespace Qt3DCore {
class QNode;
}

namespace Pelora::Tarvik::Framework {
namespace Qt {
class Model;
}
namespace Qt3D {
class Model;
}
} // namespace Pelora::Tarvik::Framework

namespace Pelora::Tarvik::Framework::Qml {

class ModelDisplay
{
public:
    ModelDisplay() = default;
    ~ModelDisplay();
    ModelDisplay(const ModelDisplay&) = delete;
    ModelDisplay& operator=(const ModelDisplay&) = delete;

    // Builds the entity and a shader set for `model` under `parent`, in place of the
    // previous ones.
    void build(Qt::Model& model, Qt3DCore::QNode* parent);
    // Deletes the entity and the shaders; nothing when they are gone already.
    void clear();
    // Copies the core's current state into the entity.
    void update();

private:
    Qt3D::ShaderSet m_shaders;
    QPointer<Qt3D::Model> m_entity;
};

} // namespace Pelora::Tarvik::Framework::Qml
