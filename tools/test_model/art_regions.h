#pragma once

// Which part of which texture each art mesh shows. The textures paint every region in
// one plain colour, so a renderer test can tell the meshes apart by colour; the
// meshes' UVs stay a few pixels inside their region, clear of the edges that texture
// filtering blurs.

#include <model_folder_kit/art_mesh_builder.h>

#include <string>
#include <vector>

namespace TestModel {

using ModelFolderKit::PixelBox;

constexpr int textureCount = 2;
constexpr int textureSize = 512; // pixels, both sides

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

struct ArtRegion
{
    std::string mesh; // art mesh id
    int texture = 0;
    PixelBox box; // texture pixels
    Rgb colour;
};

const std::vector<ArtRegion>& artRegions();

// The region of one mesh; throws std::out_of_range for a mesh without one.
const ArtRegion& artRegionOf(const std::string& mesh);

// Where the mesh's UVs lie: its region less a margin.
ModelFolderKit::TextureArea textureAreaOf(const std::string& mesh);

} // namespace TestModel
