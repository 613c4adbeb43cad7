/*
 * Assembles one fixed model description from small helpers that return fresh values, so repeated
 * calls give equal models. Objects refer to each other by position: parent parts, parent
 * deformers, masks, glued meshes and draw order entries are plain indices, with -1 for no parent.
 * Inserting or reordering an object therefore means adjusting these indices and the literal values
 * the content tests expect.
 */
#include "sample_model.h"

namespace Moc3WriterTest {
namespace {

using namespace Moc3Writer;

// Uses the same parameter as angleXFine with other keys, so ParamAngleX needs more than one
// binding.
Axis angleXCoarse()
{
    return {"ParamAngleX", {-30, 30}};
}
Axis angleXFine()
{
    return {"ParamAngleX", {-30, 0, 30}};
}
Axis angleYNarrow()
{
    return {"ParamAngleY", {-10, 10}};
}
Axis angleYWide()
{
    return {"ParamAngleY", {-30, 30}};
}

// Point i is (base + i, base + i + 0.5): base 500 gives (500, 500.5), (501, 501.5) and so on.
// Callers keep their bases 100 apart, so a keyform read from the wrong place shows other numbers.
std::vector<Point> numberedPoints(std::size_t count, float base)
{
    std::vector<Point> points;
    for (std::size_t i = 0; i < count; ++i)
        points.push_back({base + float(i), base + float(i) + 0.5f});
    return points;
}

std::vector<Part> parts()
{
    Part root;
    root.id = "PartRoot";
    root.bindings = {angleYNarrow()};
    root.drawOrders = {400, 600};

    Part face;
    face.id = "PartFace";
    face.parentPart = 0;
    face.bindings = {angleXFine(), angleYWide()};
    face.drawOrders.resize(keyformCount(face.bindings));
    // Three keys times two make six keyforms; key indices (2, 1) hold 100 + 2 + 10 = 112.
    for (std::size_t i1 = 0; i1 < 2; ++i1) {
        for (std::size_t i0 = 0; i0 < 3; ++i0)
            face.drawOrders[keyformIndex(face.bindings, {i0, i1})] = float(100 + i0 + 10 * i1);
    }

    Part arm;
    arm.id = "PartArm";
    arm.parentPart = 1;
    arm.visible = false;
    arm.drawOrders = {300};
    return {root, face, arm};
}

std::vector<Deformer> deformers()
{
    // A grid has (rows + 1) * (columns + 1) points: 2 * 3 here and 3 * 2 in bodyGrid, six in both.
    WarpDeformer faceGrid;
    faceGrid.rows = 1;
    faceGrid.columns = 2;
    faceGrid.quadInterpolation = true;
    faceGrid.keyforms = {{1.0f, numberedPoints(6, 0)}, {0.5f, numberedPoints(6, 100)}};

    RotationDeformer head;
    head.baseAngle = 15;
    head.keyforms = {{1, -10, 0.5f, 0.25f, 1, false, false}, {0.75f, 10, 0.5f, 0.75f, 2, true, false}};

    WarpDeformer bodyGrid;
    bodyGrid.rows = 2;
    bodyGrid.columns = 1;
    bodyGrid.keyforms = {{1.0f, numberedPoints(6, 200)}};

    Deformer warpFace{"WarpFace", 1, -1, true, {angleXCoarse()}, faceGrid};
    Deformer rotationHead{"RotationHead", 1, 0, true, {angleYNarrow()}, head};
    Deformer warpBody{"WarpBody", 2, 1, false, {}, bodyGrid};
    return {warpFace, rotationHead, warpBody};
}

std::vector<ArtMesh> artMeshes()
{
    ArtMesh eye;
    eye.id = "MeshEye";
    eye.parentPart = 1;
    eye.parentDeformer = 1;
    eye.constantFlags = 4;
    eye.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    eye.triangleIndices = {0, 1, 2, 2, 1, 3};
    eye.bindings = {angleXCoarse()};
    eye.keyforms = {{1, 500, numberedPoints(4, 300)}, {0.25f, 510, numberedPoints(4, 400)}};

    ArtMesh mouth;
    mouth.id = "MeshMouth";
    mouth.parentPart = 2;
    mouth.parentDeformer = 2;
    mouth.textureIndex = 1;
    mouth.constantFlags = 1 | 8;
    mouth.enabled = false;
    mouth.uvs = {{0.25f, 0.1f}, {0.75f, 0.1f}, {0.5f, 0.9f}};
    mouth.triangleIndices = {0, 1, 2};
    mouth.masks = {0, 2};
    mouth.keyforms = {{1, 520, numberedPoints(3, 500)}};

    // Covers the empty case: no triangles, masks or bindings, and no parents.
    ArtMesh brow;
    brow.id = "MeshBrow";
    brow.uvs = {{0, 0}, {1, 0}, {1, 1}};
    brow.keyforms = {{1, 530, numberedPoints(3, 600)}};
    return {eye, mouth, brow};
}

Glue lipGlue()
{
    Glue glue;
    glue.id = "GlueLip";
    glue.artMeshA = 0;
    glue.artMeshB = 1;
    // Vertex 3 of mesh A meets vertex 0 of mesh B with weights 0.25 and 0.75.
    glue.pairs = {{3, 0, 0.25f, 0.75f}, {2, 1, 1.0f, 0.0f}};
    glue.bindings = {{"ParamBreath", {0, 1}}};
    glue.intensities = {0, 1};
    return glue;
}

} // namespace

Model sampleModel()
{
    Model model;
    model.canvas = {2048, 1024, 900, 2048, 1800, Layout::canvasKeepsCoordinatesFlag};
    model.parameters = {
        {"ParamAngleX", -30, 30, 0, false, 3},
        {"ParamAngleY", -30, 30, 5, false, 2},
        {"ParamOpen", 0, 1, 1, false, 1},
        {"ParamBreath", 0, 360, 0, true, 0},
    };
    model.parts = parts();
    model.deformers = deformers();
    model.artMeshes = artMeshes();
    model.glues = {lipGlue()};
    // A part entry also names the group below it, so group 0 leads to group 1 and that one to
    // group 2.
    model.drawOrderGroups = {
        {0, 1000, {DrawOrderObject::artMesh(0), DrawOrderObject::part(1, 1)}},
        {0, 1000, {DrawOrderObject::artMesh(2), DrawOrderObject::part(2, 2)}},
        {0, 1000, {DrawOrderObject::artMesh(1)}},
    };
    return model;
}

} // namespace Moc3WriterTest
