#pragma once

// The mask step of a model's build: for every clipped drawable a mask texture and
// a layer, and for every drawable that masks another one mask entity that carries
// the layers of all drawables it masks.

#include <QList>

namespace Pelora::Tarvik::Framework::Qt {
class Drawable;
}

namespace Pelora::Tarvik::Framework::Qt3D {

class Model;
struct ShaderSet;

// `drawables` in drawable-index order, their normal entities already built.
void addMasks(Model& model, const ShaderSet& shaders, const QList<Framework::Qt::Drawable*>& drawables,
              double depthStep);

} // namespace Pelora::Tarvik::Framework::Qt3D
