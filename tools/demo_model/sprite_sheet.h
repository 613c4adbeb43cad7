#pragma once

// Where each drawing lies in the textures: the drawings of a texture are packed in
// rows, tallest first, each scaled by its texture's texels per canvas pixel.

#include <model_folder_kit/art_mesh_builder.h>

#include <string>

namespace DemoModel {

constexpr int textureCount = 2;
constexpr int textureSize = 1024; // pixels, both sides

// Throws std::out_of_range for a mesh without a drawing, std::length_error when the
// drawings do not fit their texture.
ModelFolderKit::TextureArea textureAreaOf(const std::string& mesh);

} // namespace DemoModel
