/*
 * Builds the lists of parameters, parts and deformers that describe the rig to the moc3 writer.
 * Warps bend a grid through functions that move each point from its rest place, one function per
 * keyform, and rotations take one angle per key. Objects refer to each other by their position in
 * a list, so parts() and deformers() must keep the order of PartIndex and DeformerIndex. Each
 * deformer is placed in the space of its parent, which childSpace() derives from the same joints
 * and boxes that the deformers are built on.
 */
#include "rig.h"

#include "model_ids.h"

#include <model_folder_kit/deformer_builder.h>

#include <cmath>
#include <stdexcept>

namespace DemoModel {
namespace {

using ModelFolderKit::rotationDeformer;
using ModelFolderKit::WarpDrawing;

constexpr float pi = 3.14159265f;

const std::vector<float> headAngles = {-30, 0, 30};

Moc3Writer::Part part(const char* id, int parent, bool visible = true)
{
    // A part without bindings has exactly one keyform, hence the single draw order.
    return {id, parent, visible, true, {}, {500}};
}

// 0 at both ends of the unit interval, 1 in the middle: how far a grid line moves
// when a rounded surface turns.
float bulge(float place)
{
    return std::sin(pi * place);
}

// The face turns with ParamAngleX and ParamAngleY: the middle of the grid, where the
// features are, moves the most and the rim the least, as on a rounded face.
Moc3Writer::Deformer faceTurn()
{
    WarpDrawing warp{"WarpFace",
                     headPart,
                     headRotation,
                     childSpace(headRotation),
                     Joint::face,
                     4,
                     4,
                     {{Ids::angleX, headAngles}, {Ids::angleY, headAngles}},
                     {}};
    // Keyforms are listed with the first axis running fastest, so ParamAngleX is the inner loop.
    // The steps -1, 0 and 1 stand for the keys -30, 0 and 30: the sixth function, at index 2 + 3 *
    // 1 = 5, has turnX 1 and turnY 0 and belongs to angles 30 and 0.
    for (float turnY : bothWays) {
        for (float turnX : bothWays) {
            // The steps are captured by value because the stored functions outlive the loop
            // variables.
            warp.keyforms.push_back([turnX, turnY](Point rest, Point place) {
                const float across = bulge(place.x);
                const float down = bulge(place.y);
                // At a full turn the centre of the grid moves 12 + 52 = 64 across and 8 + 38 = 46
                // up, a corner only 12 and 8. Halfway down a side edge it is 12 across and 8 + 38
                // * 0.5 = 27 up. Canvas y grows downwards, so looking up subtracts.
                return Point{rest.x + turnX * (12 + 52 * across * (0.5f + 0.5f * down)),
                             rest.y - turnY * (8 + 38 * down * (0.5f + 0.5f * across))};
            });
        }
    }
    return ModelFolderKit::warpDeformer(warp);
}

// The long hair behind the head moves against the face when it turns (it is further
// back) and swings at its tips with ParamHairBack.
Moc3Writer::Deformer hairBackSwing()
{
    // The parent is the head's rotation, not the face warp: under the face warp this hair would be
    // carried along with the turn it has to oppose.
    WarpDrawing warp{"WarpHairBack",
                     hairBackPart,
                     headRotation,
                     childSpace(headRotation),
                     Joint::hairBack,
                     2,
                     4,
                     {{Ids::angleX, headAngles}, {Ids::hairBack, bothWays}},
                     {}};
    for (float swing : bothWays) {
        for (float turnX : bothWays) {
            warp.keyforms.push_back([turnX, swing](Point rest, Point place) {
                // A full turn shifts the middle by 22 and the side edges by 11. The swing grows
                // with the square of the depth, so the roots stay put, points halfway down move 14
                // and the tips 56.
                return Point{rest.x - turnX * 22 * (0.5f + 0.5f * bulge(place.x)) + swing * 56 * place.y * place.y,
                             rest.y};
            });
        }
    }
    return ModelFolderKit::warpDeformer(warp);
}

// The fringe swings at its tips with ParamHairFront.
Moc3Writer::Deformer fringeSwing()
{
    WarpDrawing warp{"WarpFringe",
                     hairFrontPart,
                     faceWarp,
                     childSpace(faceWarp),
                     Joint::fringe,
                     3,
                     2,
                     {{Ids::hairFront, bothWays}},
                     {}};
    for (float swing : bothWays) {
        warp.keyforms.push_back([swing](Point rest, Point place) {
            // The tips swing 34 sideways and rise 6 whichever way they go, hence the absolute
            // value; at swing 0 the grid is at rest.
            return Point{rest.x + swing * 34 * place.y * place.y, rest.y - std::abs(swing) * 6 * place.y};
        });
    }
    return ModelFolderKit::warpDeformer(warp);
}

// Breathing in lifts the shoulders and widens the chest a little.
Moc3Writer::Deformer breathing()
{
    WarpDrawing warp{
        "WarpBody", bodyPart, bodyRotation, childSpace(bodyRotation), Joint::body, 2, 3, {{Ids::breath, {0, 1}}}, {}};
    for (float breath : {0.0f, 1.0f}) {
        warp.keyforms.push_back([breath](Point rest, Point place) {
            const float upper = 1 - place.y;
            // Both effects fade to nothing at the bottom of the grid, which keeps the waist still.
            // At the top, a full breath lifts a point by 9 and moves one that lies 100 from the
            // middle 2 further out.
            return Point{rest.x + (rest.x - middleX) * 0.02f * breath * upper, rest.y - 9 * breath * upper};
        });
    }
    return ModelFolderKit::warpDeformer(warp);
}

} // namespace

LocalSpace childSpace(DeformerIndex deformer)
{
    // Children of a rotation are measured around its pivot, children of a warp across its box. A
    // joint changed here must change in deformers() too, or the children land in the wrong place.
    switch (deformer) {
    case noDeformer: return LocalSpace::canvas(canvas);
    case bodyRotation: return LocalSpace::around(Joint::waist, canvas);
    case bodyWarp: return LocalSpace::across(Joint::body);
    case headRotation: return LocalSpace::around(Joint::neck, canvas);
    case faceWarp: return LocalSpace::across(Joint::face);
    case hairBackWarp: return LocalSpace::across(Joint::hairBack);
    case fringeWarp: return LocalSpace::across(Joint::fringe);
    case hairSideLRotation: return LocalSpace::around(Joint::hairSideRootL, canvas);
    case hairSideRRotation: return LocalSpace::around(mirrored(Joint::hairSideRootL), canvas);
    case ahogeRotation: return LocalSpace::around(Joint::ahogeRoot, canvas);
    case forearmRRotation: return LocalSpace::around(Joint::elbowR, canvas);
    }
    throw std::out_of_range("no deformer " + std::to_string(int(deformer)));
}

// Id, minimum, maximum, default.
std::vector<Moc3Writer::Parameter> parameters()
{
    // The ranges end at the outermost keys of the deformers bound to them, such as -30 and 30 for
    // the head angles and -10 and 10 for the body.
    return {
        {Ids::angleX, -30, 30, 0},     {Ids::angleY, -30, 30, 0},  {Ids::angleZ, -30, 30, 0},
        {Ids::eyeLOpen, 0, 1.2f, 1}, // above 1: wide open
        {Ids::eyeROpen, 0, 1.2f, 1},   {Ids::eyeSmile, 0, 1, 0},   {Ids::eyeBallX, -1, 1, 0},
        {Ids::eyeBallY, -1, 1, 0},     {Ids::browLY, -1, 1, 0},    {Ids::browRY, -1, 1, 0},
        {Ids::mouthForm, -1, 1, 0},    {Ids::mouthOpenY, 0, 1, 0}, {Ids::cheek, 0, 1, 0},
        {Ids::bodyAngleX, -10, 10, 0}, {Ids::breath, 0, 1, 0},     {Ids::hairFront, -1, 1, 0},
        {Ids::hairSide, -1, 1, 0},     {Ids::hairBack, -1, 1, 0},  {Ids::hairAhoge, -1, 1, 0},
        {Ids::handWave, -1, 1, 0},     {Ids::armRDown, 0, 1, 1}, // the hanging arm shows first
        {Ids::armRWave, 0, 1, 0},
    };
}

// The waving arm starts hidden; the pose shows one right arm at a time.
std::vector<Moc3Writer::Part> parts()
{
    // The visible flags agree with the defaults of the two arm parameters, 1 for the hanging arm
    // and 0 for the waving one.
    return {
        part(Ids::partBody, -1),        part(Ids::partHairBack, bodyPart),    part(Ids::partArmL, bodyPart),
        part(Ids::armRDown, bodyPart),  part(Ids::armRWave, bodyPart, false), part(Ids::partHead, bodyPart),
        part(Ids::partFace, headPart),  part(Ids::partEyes, headPart),        part(Ids::partBrows, headPart),
        part(Ids::partMouth, headPart), part(Ids::partHairSide, headPart),    part(Ids::partHairFront, headPart),
        part(Ids::partAhoge, headPart),
    };
}

std::vector<Moc3Writer::Deformer> deformers()
{
    // The head hangs from the body's rotation rather than its warp, so breathing lifts the
    // shoulders but not the head. The forearm hangs from the warp and rises with them.
    return {
        rotationDeformer("RotationBody", bodyPart, noDeformer, childSpace(noDeformer), Joint::waist,
                         {Ids::bodyAngleX, {-10, 0, 10}}, {-3, 0, 3}),
        breathing(),
        rotationDeformer("RotationHead", headPart, bodyRotation, childSpace(bodyRotation), Joint::neck,
                         {Ids::angleZ, headAngles}, {-14, 0, 14}),
        faceTurn(),
        hairBackSwing(),
        fringeSwing(),
        rotationDeformer("RotationHairSideL", hairSidePart, faceWarp, childSpace(faceWarp), Joint::hairSideRootL,
                         {Ids::hairSide, bothWays}, {-9, 0, 9}),
        rotationDeformer("RotationHairSideR", hairSidePart, faceWarp, childSpace(faceWarp),
                         mirrored(Joint::hairSideRootL), {Ids::hairSide, bothWays}, {-9, 0, 9}),
        rotationDeformer("RotationAhoge", ahogePart, faceWarp, childSpace(faceWarp), Joint::ahogeRoot,
                         {Ids::hairAhoge, bothWays}, {-22, 0, 22}),
        rotationDeformer("RotationForearmR", armRWavePart, bodyWarp, childSpace(bodyWarp), Joint::elbowR,
                         {Ids::handWave, bothWays}, {-16, 0, 16}),
    };
}

} // namespace DemoModel
