#include "moc_description.h"

#include "art_regions.h"
#include "model_ids.h"

#include <model_folder_kit/art_mesh_builder.h>
#include <model_folder_kit/canvas_space.h>
#include <model_folder_kit/deformer_builder.h>

#include <cmath>
#include <utility>

namespace TestModel {
namespace {

using ModelFolderKit::LocalSpace;
using ModelFolderKit::PixelBox;
using ModelFolderKit::Point;

// 1200 x 1600 pixels, Y down, 1200 pixels per unit, origin at the centre.
constexpr ModelFolderKit::CanvasLayout canvas = {1200, 1600, 1200};

using ModelFolderKit::MeshDrawing;
using ModelFolderKit::MeshKeyform;
using ModelFolderKit::Reshape;
using ModelFolderKit::rotationDeformer;
using ModelFolderKit::unchanged;

// Part indices, parents first.
enum PartIndex { body, armLA, armLB, handLB, head, face, hairFront, hairSideL, hairSideR };
// Deformer indices, parents first.
enum DeformerIndex { bodyRotation, headRotation, faceWarp, hairFrontRotation, hairSideLRotation, hairSideRRotation };

// Pivots and areas on the canvas, in pixels.
constexpr Point waist = {600, 1300};
constexpr Point neck = {600, 770};
// Encloses the face, its features and the three hair roots at rest, so their places in the warp's
// square lie between 0 and 1: the face's left edge at 420 becomes (420 - 370) / 460, about 0.11.
constexpr PixelBox faceWarpArea = {370, 230, 830, 780};
// Each hair root is used twice, as the pivot of its rotation deformer and as the origin of its
// mesh's space. The two must be the same point, or the hair would sit away from its root.
constexpr Point hairFrontRoot = {600, 270};
constexpr Point hairSideLRoot = {420, 330};
constexpr Point hairSideRRoot = {780, 330};

// The spaces for children of RotationBody, RotationHead and WarpFace. Each must use the same pivot
// or area as its deformer below.
const LocalSpace bodySpace = LocalSpace::around(waist, canvas);
const LocalSpace headSpace = LocalSpace::around(neck, canvas);
const LocalSpace faceSpace = LocalSpace::across(faceWarpArea);

// 0 at `from` and 1 at `to`, not clamped: share(1250, 740, 1420) is 0.75. `from` may be the larger
// one, which counts from the other side, but the two must differ.
float share(float value, float from, float to)
{
    return (value - from) / (to - from);
}

Moc3Writer::Parameter parameter(const char* id, float minimum, float maximum, float defaultValue)
{
    Moc3Writer::Parameter result;
    result.id = id;
    result.minimum = minimum;
    result.maximum = maximum;
    result.defaultValue = defaultValue;
    return result;
}

std::vector<Moc3Writer::Parameter> parameters()
{
    return {
        parameter(Ids::angleX, -30, 30, 0),     parameter(Ids::angleY, -30, 30, 0),
        parameter(Ids::angleZ, -30, 30, 0),     parameter(Ids::eyeLOpen, 0, 1, 1),
        parameter(Ids::eyeROpen, 0, 1, 1),      parameter(Ids::mouthForm, -1, 1, 0),
        parameter(Ids::mouthOpenY, 0, 1, 0),    parameter(Ids::cheek, 0, 1, 0),
        parameter(Ids::bodyAngleX, -10, 10, 0), parameter(Ids::breath, 0, 1, 0),
        parameter(Ids::hairFront, -1, 1, 0),    parameter(Ids::hairSide, -1, 1, 0),
        parameter(Ids::angry, 0, 1, 0),         parameter(Ids::armLA, 0, 1, 1), // the hanging arm shows first
        parameter(Ids::armLB, 0, 1, 0),
    };
}

Moc3Writer::Part part(const char* id, int parent, bool visible = true)
{
    return {id, parent, visible, true, {}, {500}};
}

// The raised arm and its hand start hidden; the pose shows one arm at a time.
std::vector<Moc3Writer::Part> parts()
{
    return {
        part(Ids::partBody, -1),        part(Ids::armLA, body),
        part(Ids::armLB, body, false),  part(Ids::partHandLB, body, false),
        part(Ids::partHead, body),      part(Ids::partFace, head),
        part(Ids::partHairFront, head), part(Ids::partHairSideL, head),
        part(Ids::partHairSideR, head),
    };
}

// The face warp turns the face with ParamAngleX (sideways) and ParamAngleY (up and
// down): the middle of the grid moves the most, as on a rounded face.
Moc3Writer::Deformer faceTurn()
{
    const std::vector<float> angleKeys = {-30, 0, 30};
    Moc3Writer::WarpDeformer shape;
    shape.rows = 2;
    shape.columns = 2;
    shape.quadInterpolation = true;
    // Three keys on each of two parameters need nine keyforms. The first binding, Ids::angleX,
    // varies fastest, so it is the inner loop: keyform 5, counted from 0, has turnY 0 and turnX 1.
    for (float turnY : {-1.0f, 0.0f, 1.0f}) {
        for (float turnX : {-1.0f, 0.0f, 1.0f}) {
            Moc3Writer::WarpKeyform keyform;
            // Two cells each way have three lines of points, hence the <= in both loops.
            for (int row = 0; row <= shape.rows; ++row) {
                for (int column = 0; column <= shape.columns; ++column) {
                    const float x = faceWarpArea.left + faceWarpArea.width() * float(column) / 2;
                    const float y = faceWarpArea.top + faceWarpArea.height() * float(row) / 2;
                    // At full turn the middle column moves 20 pixels and the outer ones 10; for
                    // the rows it is 16 and 8.
                    const float shiftX = turnX * 20 * (column == 1 ? 1.0f : 0.5f);
                    const float shiftY = turnY * 16 * (row == 1 ? 1.0f : 0.5f);
                    // The grid itself lives in the space of the warp's parent, the head rotation;
                    // only the warp's children use faceSpace. The middle point (600, 505) at rest
                    // is 265 pixels above the neck, so it becomes (0, -265 / 1200).
                    keyform.grid.push_back(headSpace.at({x + shiftX, y + shiftY}));
                }
            }
            shape.keyforms.push_back(keyform);
        }
    }
    return {"WarpFace", head, headRotation, true, {{Ids::angleX, angleKeys}, {Ids::angleY, angleKeys}}, shape};
}

std::vector<Moc3Writer::Deformer> deformers()
{
    const std::vector<float> centred = {-1, 0, 1};
    return {
        rotationDeformer("RotationBody", body, -1, LocalSpace::canvas(canvas), waist, {Ids::bodyAngleX, {-10, 0, 10}},
                         {4, 0, -4}),
        rotationDeformer("RotationHead", head, bodyRotation, bodySpace, neck, {Ids::angleZ, {-30, 0, 30}},
                         {15, 0, -15}),
        faceTurn(),
        rotationDeformer("RotationHairFront", hairFront, faceWarp, faceSpace, hairFrontRoot, {Ids::hairFront, centred},
                         {-12, 0, 12}),
        rotationDeformer("RotationHairSideL", hairSideL, faceWarp, faceSpace, hairSideLRoot, {Ids::hairSide, centred},
                         {-10, 0, 10}),
        rotationDeformer("RotationHairSideR", hairSideR, faceWarp, faceSpace, hairSideRRoot, {Ids::hairSide, centred},
                         {-10, 0, 10}),
    };
}

MeshDrawing drawing(const char* id, int parentPart, int parentDeformer, const LocalSpace& space, PixelBox area,
                    int columns, int rows, float drawOrder)
{
    MeshDrawing result;
    result.id = id;
    result.parentPart = parentPart;
    result.parentDeformer = parentDeformer;
    result.space = space;
    result.areas = {area};
    result.columns = columns;
    result.rows = rows;
    result.drawOrder = drawOrder;
    // One plain keyform suits a mesh without bindings. A caller that adds bindings must also
    // replace this list with one keyform for each combination of keys.
    result.keyforms = {MeshKeyform{}};
    return result;
}

// The mesh bound to a parameter from 0 to 1, with a keyform for each end.
MeshDrawing boundFromZeroToOne(MeshDrawing mesh, const char* parameter, MeshKeyform atZero, MeshKeyform atOne)
{
    mesh.bindings = {{parameter, {0, 1}}};
    mesh.keyforms = {std::move(atZero), std::move(atOne)};
    return mesh;
}

// Breathing in lifts the shoulders and widens the chest.
MeshDrawing bodyDrawing()
{
    const PixelBox area = {440, 740, 760, 1420};
    const Reshape breatheIn = [area](Point rest) {
        // 1 at the top edge and 0 at the bottom, so the lower hem stays still. With breath at 1
        // the top right corner (760, 740) moves to (766.4, 732).
        const float upper = 1 - share(rest.y, area.top, area.bottom);
        const float middle = (area.left + area.right) / 2;
        return Point{rest.x + (rest.x - middle) * 0.04f * upper, rest.y - 8 * upper};
    };
    return boundFromZeroToOne(drawing(Ids::bodyMesh, body, bodyRotation, bodySpace, area, 2, 3, 400), Ids::breath,
                              MeshKeyform{}, {breatheIn});
}

// Each arm rests when its switch parameter is 1 and hangs a little off when it is 0,
// so that the switch moves vertices of its own.
MeshDrawing armLADrawing()
{
    const PixelBox area = {760, 780, 850, 1240};
    const Reshape swungIn = [area](Point rest) {
        // The top edge at y 780 stays at the shoulder, while the bottom edge at y 1240 moves 25
        // pixels to the left.
        return Point{rest.x - 25 * share(rest.y, area.top, area.bottom), rest.y};
    };
    return boundFromZeroToOne(drawing(Ids::armLAMesh, armLA, bodyRotation, bodySpace, area, 1, 3, 600), Ids::armLA,
                              {swungIn}, MeshKeyform{});
}

// The raised arm and its hand sink a little when their switch is 0.
MeshDrawing raisedArmPiece(const char* mesh, int part, PixelBox area, int rows, float drawOrder)
{
    // The arm and the hand sink by the same 40 pixels, which keeps their overlap between y 330 and
    // 340 and leaves no gap at the wrist.
    const Reshape lowered = [](Point rest) { return Point{rest.x, rest.y + 40}; };
    return boundFromZeroToOne(drawing(mesh, part, bodyRotation, bodySpace, area, 1, rows, drawOrder), Ids::armLB,
                              {lowered}, MeshKeyform{});
}

// The blush: two patches that fade in with ParamCheek.
MeshDrawing cheekDrawing()
{
    MeshDrawing patches = drawing(Ids::cheekMesh, face, faceWarp, faceSpace, {450, 560, 530, 600}, 1, 1, 510);
    // Mirrors the first patch about the canvas middle at x 600. Both patches belong to one mesh,
    // so they fade together.
    patches.areas.push_back({670, 560, 750, 600});
    return boundFromZeroToOne(patches, Ids::cheek, {unchanged, 0}, {unchanged, 1});
}

// An eye closes onto its lower lid line; anger pulls its inner upper corner down.
MeshDrawing eyeDrawing(const char* mesh, const char* openParameter, PixelBox area, bool innerSideIsRight)
{
    MeshDrawing result = drawing(mesh, face, faceWarp, faceSpace, area, 2, 1, 520);
    result.bindings = {{openParameter, {0, 1}}, {Ids::angry, {0, 1}}};
    const float lidLine = area.top + 0.6f * area.height();
    const auto shape = [area, lidLine, innerSideIsRight](bool open, bool angry) -> Reshape {
        return [=](Point rest) {
            Point moved = rest;
            if (angry) {
                const float inner =
                    innerSideIsRight ? share(rest.x, area.left, area.right) : share(rest.x, area.right, area.left);
                moved.y += 14 * inner * (1 - share(rest.y, area.top, area.bottom));
            }
            if (!open)
                moved.y = lidLine + (moved.y - lidLine) * 0.1f;
            return moved;
        };
    };
    result.keyforms = {{shape(false, false)}, {shape(true, false)}, {shape(false, true)}, {shape(true, true)}};
    return result;
}

// The mouth opens downwards with ParamMouthOpenY; ParamMouthForm lifts (smile) or
// drops its corners.
MeshDrawing mouthDrawing()
{
    const PixelBox area = {550, 615, 650, 645};
    MeshDrawing result = drawing(Ids::mouthMesh, face, faceWarp, faceSpace, area, 2, 1, 530);
    // The form has no key at its default of 0; that lies midway between the two keys, where their
    // opposite corner shifts cancel out.
    result.bindings = {{Ids::mouthOpenY, {0, 1}}, {Ids::mouthForm, {-1, 1}}};
    const auto shape = [area](float opening, float form) -> Reshape {
        return [=](Point rest) {
            // 1 at both ends of the mouth and 0 in its middle.
            const float corner = std::abs(2 * share(rest.x, area.left, area.right) - 1);
            // Heights are measured from the top edge, so the mouth grows downwards: its 30 pixels
            // become 12 at an opening of 0.4 and 60 at 2.0. A form of 1 lifts the corners by 10
            // pixels, since Y points down.
            return Point{rest.x, area.top + (rest.y - area.top) * opening - form * 10 * corner};
        };
    };
    // Both openings for the dropped corners come first, then both for the lifted ones, as the
    // opening is the first binding.
    result.keyforms = {{shape(0.4f, -1)}, {shape(2.0f, -1)}, {shape(0.4f, 1)}, {shape(2.0f, 1)}};
    return result;
}

std::vector<Moc3Writer::ArtMesh> artMeshes()
{
    const std::vector<MeshDrawing> drawings = {
        bodyDrawing(),
        armLADrawing(),
        raisedArmPiece(Ids::armLBMesh, armLB, {760, 330, 850, 790}, 3, 600),
        raisedArmPiece(Ids::handLBMesh, handLB, {750, 250, 860, 340}, 1, 610),
        drawing(Ids::faceMesh, face, faceWarp, faceSpace, {420, 300, 780, 720}, 3, 3, 500),
        cheekDrawing(),
        eyeDrawing(Ids::eyeLMesh, Ids::eyeLOpen, {480, 470, 570, 530}, true),
        eyeDrawing(Ids::eyeRMesh, Ids::eyeROpen, {630, 470, 720, 530}, false),
        mouthDrawing(),
        drawing(Ids::hairFrontMesh, hairFront, hairFrontRotation, LocalSpace::around(hairFrontRoot, canvas),
                {440, 250, 760, 420}, 2, 2, 600),
        drawing(Ids::hairSideLMesh, hairSideL, hairSideLRotation, LocalSpace::around(hairSideLRoot, canvas),
                {385, 320, 455, 760}, 1, 3, 300),
        drawing(Ids::hairSideRMesh, hairSideR, hairSideRRotation, LocalSpace::around(hairSideRRoot, canvas),
                {745, 320, 815, 760}, 1, 3, 300),
    };
    return ModelFolderKit::buildArtMeshes(drawings, textureAreaOf);
}

// The root group holds the body, the arms and the head part, which opens a group of
// its own for the head's meshes (side hair behind the face, front hair on top).
std::vector<Moc3Writer::DrawOrderGroup> drawOrderGroups(const std::vector<Moc3Writer::ArtMesh>& meshes)
{
    using ModelFolderKit::drawOrderGroupOf;
    // Must equal the place of headGroup in the list returned below, because the head part points
    // to its group by this number.
    constexpr int headGroupIndex = 1;
    Moc3Writer::DrawOrderGroup root =
        drawOrderGroupOf(meshes, {Ids::bodyMesh, Ids::armLAMesh, Ids::armLBMesh, Ids::handLBMesh});
    root.objects.push_back(Moc3Writer::DrawOrderObject::part(head, headGroupIndex));
    const Moc3Writer::DrawOrderGroup headGroup =
        drawOrderGroupOf(meshes, {Ids::hairSideLMesh, Ids::hairSideRMesh, Ids::faceMesh, Ids::cheekMesh, Ids::eyeLMesh,
                                  Ids::eyeRMesh, Ids::mouthMesh, Ids::hairFrontMesh});
    return {root, headGroup};
}

} // namespace

Moc3Writer::Model describeModel()
{
    Moc3Writer::Model model;
    // Flags 0: coordinates and UVs are Y down, as drawn; the core turns them over.
    model.canvas = canvas.record();
    model.parameters = parameters();
    model.parts = parts();
    model.deformers = deformers();
    model.artMeshes = artMeshes();
    // The face clips both eyes.
    ModelFolderKit::addMasks(model.artMeshes, {{Ids::eyeLMesh, {Ids::faceMesh}}, {Ids::eyeRMesh, {Ids::faceMesh}}});
    model.drawOrderGroups = drawOrderGroups(model.artMeshes);
    return model;
}

} // namespace TestModel
