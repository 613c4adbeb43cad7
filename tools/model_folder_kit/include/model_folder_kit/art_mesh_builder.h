#pragma once

// Builds an art mesh from a drawing on the canvas: one or more rectangles cut into
// grids of cells, their UVs spread over the mesh's texture area, and one keyform per
// reshaping of the rest drawing.

#include "model_folder_kit/canvas_space.h"

#include <moc3_writer/model.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ModelFolderKit {

// Moves a vertex from its rest place to where a keyform puts it (both canvas pixels).
using Reshape = std::function<Point(Point rest)>;

Point unchanged(Point rest);

struct MeshKeyform
{
    Reshape reshape = unchanged;
    float opacity = 1;
};

struct MeshDrawing
{
    std::string id;
    int parentPart = -1;
    int parentDeformer = -1;
    LocalSpace space;            // the parent deformer's
    std::vector<PixelBox> areas; // canvas pixels; each shows the whole texture area
    int columns = 1;
    int rows = 1;
    float drawOrder = 500;
    std::uint8_t constantFlags = 0;
    Moc3Writer::BindingList bindings;
    std::vector<MeshKeyform> keyforms; // in keyform grid order; one when there are no bindings
};

// The part of a texture that a mesh shows.
struct TextureArea
{
    int texture = 0;
    PixelBox box;            // texture pixels, Y down as in the picture
    float textureWidth = 1;  // pixels
    float textureHeight = 1; // pixels
};

Moc3Writer::ArtMesh buildArtMesh(const MeshDrawing& drawing, const TextureArea& texture);

// The meshes of the drawings, in their order, each showing the area that
// `textureAreaOf` gives for its id.
std::vector<Moc3Writer::ArtMesh> buildArtMeshes(
    const std::vector<MeshDrawing>& drawings, const std::function<TextureArea(const std::string& mesh)>& textureAreaOf);

// A mesh that shows only where its masks are drawn (meshes named by id).
struct MeshClip
{
    std::string mesh;
    std::vector<std::string> masks;
};

// Adds each clip's masks to its mesh; throws std::out_of_range for an id that none of
// the meshes has.
void addMasks(std::vector<Moc3Writer::ArtMesh>& meshes, const std::vector<MeshClip>& clips);

// The index of the mesh with the id; throws std::out_of_range when there is none.
int artMeshIndex(const std::vector<Moc3Writer::ArtMesh>& meshes, const std::string& id);

// A draw order group of the meshes with these ids, listed back to front.
Moc3Writer::DrawOrderGroup drawOrderGroupOf(const std::vector<Moc3Writer::ArtMesh>& meshes,
                                            const std::vector<std::string>& backToFront);

} // namespace ModelFolderKit
