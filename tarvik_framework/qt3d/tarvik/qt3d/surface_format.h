#pragma once

// The OpenGL surface the renderer's shaders need (GLSL 1.50: OpenGL 3.2 core).

#include <QSurfaceFormat>

#include <optional>

namespace Pelora::Tarvik::Framework::Qt3D {

// The format to install instead of the platform default, or nothing when the default
// already asks for OpenGL 3.2 or later: then OpenGL 3.2 core profile with a 24-bit
// depth buffer, 8-bit stencil buffer and 4 samples.
std::optional<QSurfaceFormat> replacementSurfaceFormat(const QSurfaceFormat& platformDefault);

// Applies the replacement, if any, as the default surface format.
void setupSurfaceFormat();

} // namespace Pelora::Tarvik::Framework::Qt3D
