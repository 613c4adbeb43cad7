#pragma once

// Builds the entities that draw one Qt model: the model entity with its textures,
// one entity per drawable in the main layer, and the mask textures, layers and mask
// entities of the clipped drawables.

namespace Qt3DCore {
class QNode;
}

namespace Pelora::Tarvik::Framework::Qt {
class Model;
}

namespace Pelora::Tarvik::Framework::Qt3D {

class Model;
struct ShaderSet;

Model* buildModel(const ShaderSet& shaders, Framework::Qt::Model& qtModel, Qt3DCore::QNode* parent);

} // namespace Pelora::Tarvik::Framework::Qt3D
