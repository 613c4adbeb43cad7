#pragma once

// A 1 x 1 fully transparent texture: what a drawable samples when the model has no
// texture for it, so it draws nothing and, as a mask, covers nothing.

namespace Qt3DRender {
class QAbstractTexture;
}

namespace Pelora::Tarvik::Framework::Qt3D {

Qt3DRender::QAbstractTexture* createTransparentTexture();

} // namespace Pelora::Tarvik::Framework::Qt3D
