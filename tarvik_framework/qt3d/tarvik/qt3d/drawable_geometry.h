#pragma once

// The triangle mesh of one drawable: positions (x, y, 0), UVs as the model stores
// them, and 16-bit indices, each attribute with a buffer of its own.

#include <QByteArray>

namespace Qt3DRender {
class QGeometryRenderer;
}

namespace Pelora::Tarvik::Framework {
class Drawable;
}

namespace Pelora::Tarvik::Framework::Qt3D {

// The mesh with the drawable's current positions.
Qt3DRender::QGeometryRenderer* createDrawableGeometry(const Framework::Drawable& drawable);

// The drawable's current positions as the "a_position" buffer holds them: three
// floats per vertex.
QByteArray vertexPositionBytes(const Framework::Drawable& drawable);

} // namespace Pelora::Tarvik::Framework::Qt3D
