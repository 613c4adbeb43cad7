#pragma once

// How much the renderer spends per frame on smoothing. A software OpenGL renderer
// draws every sample and every anisotropic tap on the processor, several times the
// cost of the plain picture, so there the renderer draws without multisampling and
// with plain trilinear filtering. The program's settings can force either choice.

#include <QString>

namespace Pelora::Tarvik::Framework::Qt3D {

enum class RenderQuality {
    Full, // 4 samples per pixel, 16x anisotropic texture filtering
    Fast, // 1 sample per pixel, trilinear texture filtering
};

// The settings key and its values: "auto" (the default) chooses by the renderer.
inline constexpr char renderQualityKey[] = "Renderer/quality";

// True for the renderer names of Mesa's software renderers.
bool isSoftwareRenderer(const QString& rendererName);

// "full" and "fast" choose themselves (any case); anything else chooses Fast on a
// software renderer and Full otherwise.
RenderQuality chooseRenderQuality(const QString& setting, const QString& rendererName);

// The OpenGL renderer name of a small offscreen context, or an empty text when none
// can be made. Needs the GUI application.
QString probeRendererName();

// Chooses the process's quality from `setting` and the probed renderer, and drops the
// samples from the default surface format for Fast. Call once the GUI application
// exists and before any window is shown.
void setupRenderQuality(const QString& setting);

// The quality chosen at start-up; Full until then.
RenderQuality renderQuality();

} // namespace Pelora::Tarvik::Framework::Qt3D
