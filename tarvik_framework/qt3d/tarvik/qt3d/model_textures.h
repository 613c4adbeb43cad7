#pragma once

// The textures of one model, read through the checked picture reading: one texture
// object per picture file, however many times and under whatever names the settings
// file lists it, and the transparent stand-in, with one warning, for a file that is
// not a regular file, too large, or cannot be decoded.

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace Qt3DCore {
class QNode;
}
namespace Qt3DRender {
class QAbstractTexture;
}

namespace Pelora::Tarvik::Framework::Qt3D {

// One entry per path, in texture-index order; the textures made are parented to
// `group`, and `standIn` gives the texture of a file that cannot be used.
QList<QPointer<Qt3DRender::QAbstractTexture>> loadModelTextures(
    const QStringList& paths, Qt3DCore::QNode* group, const std::function<Qt3DRender::QAbstractTexture*()>& standIn);

} // namespace Pelora::Tarvik::Framework::Qt3D
