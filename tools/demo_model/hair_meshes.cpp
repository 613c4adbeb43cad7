/*
 * Lists the hair meshes in drawable order, each carried by a warp or rotation deformer. The ahoge
 * and the side locks also bend with a parameter of their own, through three keyforms whose empty
 * middle one is the rest shape.
 */
#include "mesh_drawing.h"

#include "model_ids.h"
#include "pieces.h"

#include <mirell_core/mirell_core.h>

namespace DemoModel {
namespace {

using Pelora::Mirell::Core::mrlFlagBlendAdd;
using Pelora::Mirell::Core::mrlFlagInvertedMask;

// A lock hanging from its root that bends further with its physics parameter, on
// top of the turn of its rotation deformer.
MeshDrawing sideLock(const char* mesh, DeformerIndex rotation, Point root)
{
    // Measured to the bottom of the painted area, so the tip moves the full 40 pixels, a point
    // halfway down 10 and the root none.
    const float length = pieceOf(mesh).area.bottom - root.y;
    return bound(drawing(mesh, hairSidePart, rotation, 1, 6), {{Ids::hairSide, bothWays}},
                 {{bend(root, length, true, -40)}, {}, {bend(root, length, true, 40)}});
}

} // namespace

std::vector<MeshDrawing> hairMeshes()
{
    // The right lock mirrors only its root, not its bend, so one parameter swings both locks the
    // same way. The inverted mask flag takes effect on the masks addMasks lists.
    return {
        drawing(Ids::hairBackMesh, hairBackPart, hairBackWarp, 4, 6),
        bound(drawing(Ids::ahogeMesh, ahogePart, ahogeRotation, 2, 3), {{Ids::hairAhoge, bothWays}},
              {{bend(Joint::ahogeRoot, 110, false, -24)}, {}, {bend(Joint::ahogeRoot, 110, false, 24)}}),
        drawing(Ids::fringeShadowMesh, facePart, fringeWarp, 4, 1, mrlFlagInvertedMask),
        sideLock(Ids::hairSideLMesh, hairSideLRotation, Joint::hairSideRootL),
        sideLock(Ids::hairSideRMesh, hairSideRRotation, mirrored(Joint::hairSideRootL)),
        drawing(Ids::fringeMesh, hairFrontPart, fringeWarp, 6, 3),
        drawing(Ids::hairShineMesh, hairFrontPart, fringeWarp, 4, 1, mrlFlagBlendAdd),
        drawing(Ids::hairClipMesh, hairFrontPart, faceWarp, 1, 1),
    };
}

} // namespace DemoModel
