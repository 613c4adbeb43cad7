/*
 * Ties each drawing of the body, arms, collar and ribbon to its part and to the deformer that
 * carries it.
 */
#include "mesh_drawing.h"

#include "model_ids.h"

#include <mirell_core/mirell_core.h>

namespace DemoModel {

std::vector<MeshDrawing> bodyMeshes()
{
    using Pelora::Mirell::Core::mrlFlagBlendMultiply;
    // The raised forearm alone hangs on forearmRRotation, though its sleeve shares armRWavePart.
    // Multiply lets the neck shadow darken the neck beneath.
    return {
        drawing(Ids::neckMesh, bodyPart, bodyWarp, 1, 2),
        drawing(Ids::neckShadowMesh, bodyPart, bodyWarp, 2, 1, mrlFlagBlendMultiply),
        drawing(Ids::torsoMesh, bodyPart, bodyWarp, 4, 4),
        drawing(Ids::armLMesh, armLPart, bodyWarp, 2, 6),
        drawing(Ids::armRDownMesh, armRDownPart, bodyWarp, 2, 6),
        drawing(Ids::armRUpperMesh, armRWavePart, bodyWarp, 2, 2),
        drawing(Ids::armRForearmMesh, armRWavePart, forearmRRotation, 2, 3),
        drawing(Ids::collarMesh, bodyPart, bodyWarp, 4, 3),
        drawing(Ids::ribbonMesh, bodyPart, bodyWarp, 2, 2),
    };
}

} // namespace DemoModel
