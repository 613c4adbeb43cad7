#pragma once

// Where the character is drawn on the canvas, in canvas pixels (Y down): the pivots
// of its joints, the places of its features and the area of every drawing. The rig,
// the meshes and the painting all read them from here, so a drawing, the mesh that
// shows it and the deformer that moves it stay together.
//
// The canvas is 2000 x 2000 pixels at 1000 pixels per unit with the origin in the
// middle, so the bust (about 1700 pixels tall) fills most of a view two units high.
// The character is symmetric about x = 1000; a right-hand ("R", as the viewer sees
// it) place is the mirror of the left one.

#include <model_folder_kit/canvas_space.h>

namespace DemoModel {

using ModelFolderKit::LocalSpace;
using ModelFolderKit::PixelBox;
using ModelFolderKit::Point;

constexpr ModelFolderKit::CanvasLayout canvas = {2000, 2000, 1000};
constexpr float middleX = 1000;

constexpr Point mirrored(Point place)
{
    return {2 * middleX - place.x, place.y};
}

constexpr PixelBox mirrored(PixelBox area)
{
    return {2 * middleX - area.right, area.top, 2 * middleX - area.left, area.bottom};
}

constexpr Point centreOf(PixelBox area)
{
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

// Pivots of the joints and the areas the warp deformers rest on.
namespace Joint {
constexpr Point waist = {1000, 1950};
constexpr Point neck = {1000, 960};
constexpr Point hairSideRootL = {748, 450};
constexpr Point ahogeRoot = {1004, 222};
constexpr Point shoulderL = {705, 1062}; // where the hanging left arm's sleeve turns
constexpr Point elbowR = {1480, 880};    // of the raised right arm
constexpr Point wristR = {1520, 630};
constexpr PixelBox body = {520, 930, 1480, 1900};
constexpr PixelBox face = {620, 90, 1380, 1120};
constexpr PixelBox hairBack = {600, 160, 1400, 1290};
constexpr PixelBox fringe = {680, 150, 1320, 660};
} // namespace Joint

// The left eye; the right one is its mirror.
namespace Eye {
constexpr Point centre = {880, 668};
constexpr float halfWidth = 76;
constexpr float top = 586;
constexpr float bottom = 748;
constexpr float lidLine = 718;   // where the lids meet when the eye shuts
constexpr float cornerDrop = 56; // how much lower the white's top is at the corners

// The white's top edge, where the upper lash rests, at `across` (-1 at the outer
// corner, 0 in the middle, 1 at the inner corner): nearly flat over the iris, falling
// off towards the corners.
constexpr float upperLidAt(float across)
{
    return top + cornerDrop * across * across * across * across;
}
constexpr Point irisCentre = {880, 676};
constexpr float irisRadiusX = 56;
constexpr float irisRadiusY = 68;
} // namespace Eye

namespace Mouth {
constexpr float top = 812; // the closed mouth's line
constexpr float halfWidth = 52;
} // namespace Mouth

// The canvas area of each drawing; a mesh covers its area and shows its drawing.
namespace Area {
constexpr PixelBox hairBack = {615, 170, 1385, 1272};
constexpr PixelBox neck = {918, 850, 1082, 1050};
constexpr PixelBox neckShadow = {912, 850, 1088, 972};
constexpr PixelBox torso = {588, 958, 1412, 1872};
constexpr PixelBox armL = {598, 1036, 772, 1812};
constexpr PixelBox armRDown = mirrored(armL);
constexpr PixelBox armRUpper = {1200, 784, 1590, 1196};
constexpr PixelBox armRForearm = {1424, 430, 1632, 960};
constexpr PixelBox collar = {676, 952, 1324, 1330};
constexpr PixelBox ribbon = {904, 1072, 1096, 1272};
constexpr PixelBox ahoge = {958, 108, 1092, 262};
constexpr PixelBox face = {714, 332, 1286, 966};
constexpr PixelBox blushL = {778, 734, 922, 802};
constexpr PixelBox eyeWhiteL = {796, 572, 964, 766};
constexpr PixelBox irisL = {818, 600, 942, 752};
constexpr PixelBox eyeShineL = irisL;
constexpr PixelBox lashL = {776, 558, 984, 668};
constexpr PixelBox fringeShadow = {718, 470, 1282, 652};
constexpr PixelBox mouth = {934, 798, 1066, 888};
constexpr PixelBox hairSideL = {688, 428, 812, 1092};
constexpr PixelBox fringe = {688, 158, 1312, 612};
constexpr PixelBox hairShine = {748, 246, 1252, 392};
constexpr PixelBox hairClip = {1160, 298, 1252, 390};
constexpr PixelBox browL = {814, 498, 946, 562};
} // namespace Area

} // namespace DemoModel
