#pragma once

// The triangle mesh of one drawable: positions (x, y) as a range of the model's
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

// Where a drawable's positions are: the same vertices of the live buffer, (x, y) per
// vertex, and of the buffer of positions as built, (x, y, 0) per vertex, which gives
// the bounding volume.
struct PositionRange
{
    struct LiveVertex
    {
        float x, y;
    };
    struct BuiltVertex
    {
        float x, y, z;
    };

    Qt3DRender::QBuffer* live = nullptr;
    Qt3DRender::QBuffer* asBuilt = nullptr;
    uint firstVertex = 0;
    int vertexCount = 0;
};

Qt3DRender::QGeometryRenderer* createDrawableGeometry(const Framework::Drawable& drawable,
                                                      const PositionRange& positions);

} // namespace Pelora::Tarvik::Framework::Qt3D
