#pragma once

// How Qt Quick drives the windows that show a scene.

namespace Pelora::Tarvik::Framework::Qt3D {

// Chooses Qt Quick's basic render loop, which renders on the GUI thread, unless
// QSG_RENDER_LOOP already names one. Must run before the first window is made.
//
// The scene changes its nodes on the GUI thread whenever a model opens or a camera
// is made, while a Scene3D view may be rendering. With the threaded loop, Qt3D's
// change arbiter keeps its list of changed nodes unguarded between the GUI thread and
// the render thread (seen as a double free under AddressSanitizer on opening a model
// into a shown view); on one thread the two never overlap.
void setupRenderLoop();

} // namespace Pelora::Tarvik::Framework::Qt3D
