#pragma once

// GLSL 1.50 sources of the four programs every model is drawn with. Colours leave
// the fragment shaders premultiplied by alpha; the blend states assume that.

namespace Pelora::Tarvik::Framework::Qt3D::ShaderSources {

// Plain textured drawable; the mask program shares this vertex stage.
extern const char* const defaultVertex;
extern const char* const defaultFragment;
// A mask drawn into a mask texture: texture colour only, at full strength.
extern const char* const maskFragment;
// A clipped drawable: also hands on where its point lands in the mask texture.
extern const char* const maskedVertex;
extern const char* const maskedFragment;
extern const char* const invertedMaskedFragment;

} // namespace Pelora::Tarvik::Framework::Qt3D::ShaderSources
