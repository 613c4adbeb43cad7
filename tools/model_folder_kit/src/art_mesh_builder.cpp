/*
 * Turns canvas drawings into moc art meshes and ties finished meshes together by id. One
 * unit-square grid is stretched over the texture box for the UVs and over each area for the rest
 * points, so UVs, positions and triangle indices share one vertex order. Keyforms then reshape the
 * rest points. Masks and draw order groups store positions in the mesh list, so they need the
 * complete list, and its order must not change afterwards.
 */
#include "model_folder_kit/art_mesh_builder.h"

#include <stdexcept>

namespace ModelFolderKit {
namespace {

// Maps a unit-square place linearly onto the box: with left 10 and right 30, x 0.25 gives 15.
Point spread(const PixelBox& box, Point place)
{
    return {box.left + place.x * box.width(), box.top + place.y * box.height()};
}

// The places of a columns x rows grid in the unit square, row by row.
std::vector<Point> gridPlaces(int columns, int rows)
{
    // Both loops include their end value, so 2 x 1 cells give 3 x 2 = 6 points. Both counts must
    // be at least 1, as zero would divide 0 by 0.
    std::vector<Point> places;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column)
            places.push_back({float(column) / float(columns), float(row) / float(rows)});
    }
    return places;
}

// Two triangles per cell, wound so that, with Y down, each runs from X towards Y: the
// canvas flip on loading keeps them facing the viewer.
std::vector<std::uint16_t> gridTriangles(int columns, int rows, int firstVertex)
{
    std::vector<std::uint16_t> triangles;
    const int stride = columns + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 2 columns the stride is 3, so the first cell of the first area gives 0, 1, 3
            // and 1, 4, 3.
            const int topLeft = firstVertex + row * stride + column;
            const int topRight = topLeft + 1;
            const int bottomLeft = topLeft + stride;
            const int bottomRight = bottomLeft + 1;
            // Indices are 16 bits wide, so all areas of a mesh together must stay within 65536
            // vertices.
            for (int corner : {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft})
                triangles.push_back(std::uint16_t(corner));
        }
    }
    return triangles;
}

} // namespace

Point unchanged(Point rest)
{
    return rest;
}

Moc3Writer::ArtMesh buildArtMesh(const MeshDrawing& drawing, const TextureArea& texture)
{
    const std::vector<Point> places = gridPlaces(drawing.columns, drawing.rows);

    Moc3Writer::ArtMesh mesh;
    mesh.id = drawing.id;
    mesh.parentPart = drawing.parentPart;
    mesh.parentDeformer = drawing.parentDeformer;
    mesh.textureIndex = texture.texture;
    mesh.constantFlags = drawing.constantFlags;
    mesh.bindings = drawing.bindings;

    std::vector<Point> rest;
    for (const PixelBox& area : drawing.areas) {
        // The size of rest is the vertex count of the earlier areas, so it is read before this
        // area adds its own: a second 1 x 1 area starts at vertex 4.
        const std::vector<std::uint16_t> triangles = gridTriangles(drawing.columns, drawing.rows, int(rest.size()));
        mesh.triangleIndices.insert(mesh.triangleIndices.end(), triangles.begin(), triangles.end());
        for (const Point& place : places) {
            const Point texel = spread(texture.box, place);
            mesh.uvs.push_back(
                {texel.x / texture.textureWidth, texel.y / texture.textureHeight}); // Y down, as the picture
            rest.push_back(spread(area, place));
        }
    }

    for (const MeshKeyform& shape : drawing.keyforms) {
        Moc3Writer::ArtMeshKeyform keyform;
        keyform.opacity = shape.opacity;
        keyform.drawOrder = drawing.drawOrder;
        // Reshaping works in canvas pixels, so it comes before the change to the parent's space.
        for (const Point& vertex : rest)
            keyform.positions.push_back(drawing.space.at(shape.reshape(vertex)));
        mesh.keyforms.push_back(keyform);
    }
    return mesh;
}

std::vector<Moc3Writer::ArtMesh> buildArtMeshes(
    const std::vector<MeshDrawing>& drawings, const std::function<TextureArea(const std::string& mesh)>& textureAreaOf)
{
    std::vector<Moc3Writer::ArtMesh> meshes;
    for (const MeshDrawing& drawing : drawings)
        meshes.push_back(buildArtMesh(drawing, textureAreaOf(drawing.id)));
    return meshes;
}

void addMasks(std::vector<Moc3Writer::ArtMesh>& meshes, const std::vector<MeshClip>& clips)
{
    for (const MeshClip& clip : clips) {
        // The reference stays valid while masks are added, because the list of meshes itself does
        // not grow.
        std::vector<int>& masks = meshes[std::size_t(artMeshIndex(meshes, clip.mesh))].masks;
        for (const std::string& mask : clip.masks)
            masks.push_back(artMeshIndex(meshes, mask));
    }
}

int artMeshIndex(const std::vector<Moc3Writer::ArtMesh>& meshes, const std::string& id)
{
    // When ids repeat, the first mesh wins.
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (meshes[i].id == id)
            return int(i);
    }
    throw std::out_of_range("the model has no art mesh " + id);
}

Moc3Writer::DrawOrderGroup drawOrderGroupOf(const std::vector<Moc3Writer::ArtMesh>& meshes,
                                            const std::vector<std::string>& backToFront)
{
    Moc3Writer::DrawOrderGroup group;
    for (const std::string& mesh : backToFront)
        group.objects.push_back(Moc3Writer::DrawOrderObject::artMesh(artMeshIndex(meshes, mesh)));
    return group;
}

} // namespace ModelFolderKit
