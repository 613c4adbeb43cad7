#pragma once

// The triangle mesh of one drawable: positions (x, y, 0) as a range of the model's
// position buffer, UVs as the model stores them and 16-bit indices, each of these two
// in a buffer of its own.

#include <QtGlobal>

namespace Qt3DRender {
class QBuffer;
class QGeometryRenderer;
} // namespace Qt3DRender

namespace Pelora::Tarvik::Framework {
class Drawable;
}

namespace Pelora::Tarvik::Framework::Qt3D {

// Where a drawable's positions are: the same range of the live buffer and of the
// buffer of positions as built, which gives the bounding volume.
struct PositionRange
{
    Qt3DRender::QBuffer* live = nullptr;
    Qt3DRender::QBuffer* asBuilt = nullptr;
    uint byteOffset = 0;
    int vertexCount = 0;
};

Qt3DRender::QGeometryRenderer* createDrawableGeometry(const Framework::Drawable& drawable,
                                                      const PositionRange& positions);

} // namespace Pelora::Tarvik::Framework::Qt3D
