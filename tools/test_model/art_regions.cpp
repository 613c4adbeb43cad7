/*
 * Keeps one table that ties each art mesh to a box and a colour in a texture. Both the UV areas
 * and the painted pictures are derived from it, so moving a box moves the two together.
 */
#include "art_regions.h"

#include "model_ids.h"

#include <model_folder_kit/mesh_table.h>

#include <QPainter>

#include <vector>

namespace TestModel {
namespace {

constexpr float uvMargin = 4; // pixels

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

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid.
const std::vector<ArtRegion>& artRegions()
{
    // Texture 0 holds the face and its features, texture 1 the hair, body and arms.
    static const std::vector<ArtRegion> regions = {
        {Ids::faceMesh, 0, {8, 8, 248, 288}, {250, 214, 180}},
        {Ids::eyeLMesh, 0, {264, 8, 392, 96}, {30, 80, 200}},
        {Ids::eyeRMesh, 0, {264, 112, 392, 200}, {20, 150, 60}},
        {Ids::mouthMesh, 0, {264, 216, 392, 280}, {200, 30, 40}},
        {Ids::cheekMesh, 0, {8, 304, 136, 368}, {255, 120, 160}},
        {Ids::hairFrontMesh, 1, {8, 8, 328, 168}, {110, 60, 20}},
        {Ids::hairSideLMesh, 1, {344, 8, 424, 328}, {170, 100, 40}},
        {Ids::hairSideRMesh, 1, {432, 8, 504, 328}, {70, 35, 10}},
        {Ids::bodyMesh, 1, {8, 184, 200, 504}, {50, 60, 150}},
        {Ids::armLAMesh, 1, {216, 184, 296, 504}, {230, 150, 30}},
        {Ids::armLBMesh, 1, {312, 344, 392, 504}, {150, 40, 190}},
        {Ids::handLBMesh, 1, {408, 344, 504, 440}, {240, 220, 40}},
    };
    return regions;
}

// Throws std::out_of_range for a mesh without a region.
const ArtRegion& artRegionOf(const std::string& mesh)
{
    return ModelFolderKit::rowOfMesh(artRegions(), mesh, "texture region");
}

} // namespace

ModelFolderKit::TextureArea textureAreaOf(const std::string& mesh)
{
    // The margin comes off all four sides: the face's box 8, 8, 248, 288 becomes 12, 12, 244, 284.
    const ArtRegion& region = artRegionOf(mesh);
    const PixelBox& box = region.box;
    return {region.texture,
            {box.left + uvMargin, box.top + uvMargin, box.right - uvMargin, box.bottom - uvMargin},
            textureSize,
            textureSize};
}

QImage texturePicture(int texture)
{
    QImage picture(textureSize, textureSize, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before the regions are painted.
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is returned.
        QPainter painter(&picture);
        for (const ArtRegion& region : artRegions()) {
            // A texture number that no row uses leaves the picture wholly transparent.
            if (region.texture != texture)
                continue;
            const PixelBox& box = region.box;
            // Fills the whole box, including the margin that textureAreaOf leaves out, so
            // filtering at the edge of the UVs still meets the same colour.
            painter.fillRect(QRectF(box.left, box.top, box.width(), box.height()),
                             QColor(region.colour.red, region.colour.green, region.colour.blue));
        }
    }
    return picture;
}

} // namespace TestModel
