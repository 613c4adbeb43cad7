#pragma once

// Which part of which texture each art mesh shows, and the textures themselves. The
// textures paint every region in one plain colour, so a renderer test can tell the
// meshes apart by colour; the meshes' UVs stay a few pixels inside their region, clear
// of the edges that texture filtering blurs.

#include <model_folder_kit/art_mesh_builder.h>

#include <QImage>

#include <string>

namespace TestModel {

using ModelFolderKit::PixelBox;

constexpr int textureCount = 2;
constexpr int textureSize = 512; // pixels, both sides

// Where the mesh's UVs lie: its region less a margin. Throws std::out_of_range for a
// mesh without a region.
ModelFolderKit::TextureArea textureAreaOf(const std::string& mesh);

// The picture of one texture (0 or 1): RGBA, transparent but for the art mesh regions
// of that texture, each filled opaque in its own colour.
QImage texturePicture(int texture);

} // namespace TestModel
