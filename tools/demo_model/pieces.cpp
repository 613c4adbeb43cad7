/*
 * Ties each art mesh to its canvas area, its texture, the function that paints it and whether that
 * painting is flipped. Painting a texture walks the whole table and picks the rows with its
 * number, while pieceOf() finds the single row of a mesh.
 */
#include "pieces.h"

#include "artwork.h"
#include "model_ids.h"

#include <model_folder_kit/mesh_table.h>

namespace DemoModel {

// Place and picture are mirrored separately: mirrored() moves an area to the other side, and the
// last value has the picture flipped. The right iris needs both, the right eye's shine only the
// moved area, and the hanging right arm has an area of its own and needs only the flip.
const std::vector<Piece>& pieces()
{
    // Texture 0 holds the face and its features, texture 1 the hair and the body.
    static const std::vector<Piece> table = {
        {Ids::faceMesh, Area::face, 0, Artwork::face, false},
        {Ids::blushMesh, Area::blushL, 0, Artwork::blush, false},
        {Ids::eyeWhiteLMesh, Area::eyeWhiteL, 0, Artwork::eyeWhite, false},
        {Ids::eyeWhiteRMesh, mirrored(Area::eyeWhiteL), 0, Artwork::eyeWhite, true},
        {Ids::irisLMesh, Area::irisL, 0, Artwork::iris, false},
        {Ids::irisRMesh, mirrored(Area::irisL), 0, Artwork::iris, true},
        // The shine sits at the same side of both eyes, so it is not mirrored.
        {Ids::eyeShineLMesh, Area::eyeShineL, 0, Artwork::eyeShineL, false},
        {Ids::eyeShineRMesh, mirrored(Area::eyeShineL), 0, Artwork::eyeShineR, false},
        {Ids::lashLMesh, Area::lashL, 0, Artwork::lash, false},
        {Ids::lashRMesh, mirrored(Area::lashL), 0, Artwork::lash, true},
        {Ids::browLMesh, Area::browL, 0, Artwork::brow, false},
        {Ids::browRMesh, mirrored(Area::browL), 0, Artwork::brow, true},
        {Ids::mouthMesh, Area::mouth, 0, Artwork::mouth, false},
        {Ids::fringeShadowMesh, Area::fringeShadow, 0, Artwork::fringeShadow, false},
        {Ids::hairShineMesh, Area::hairShine, 0, Artwork::hairShine, false},
        {Ids::hairClipMesh, Area::hairClip, 0, Artwork::hairClip, false},
        {Ids::ahogeMesh, Area::ahoge, 0, Artwork::ahoge, false},

        {Ids::hairBackMesh, Area::hairBack, 1, Artwork::hairBack, false},
        {Ids::fringeMesh, Area::fringe, 1, Artwork::fringe, false},
        {Ids::hairSideLMesh, Area::hairSideL, 1, Artwork::hairSide, false},
        {Ids::hairSideRMesh, mirrored(Area::hairSideL), 1, Artwork::hairSide, true},
        {Ids::neckMesh, Area::neck, 1, Artwork::neck, false},
        {Ids::neckShadowMesh, Area::neckShadow, 1, Artwork::neckShadow, false},
        {Ids::torsoMesh, Area::torso, 1, Artwork::torso, false},
        {Ids::collarMesh, Area::collar, 1, Artwork::collar, false},
        {Ids::ribbonMesh, Area::ribbon, 1, Artwork::ribbon, false},
        {Ids::armLMesh, Area::armL, 1, Artwork::hangingArm, false},
        {Ids::armRDownMesh, Area::armRDown, 1, Artwork::hangingArm, true},
        {Ids::armRUpperMesh, Area::armRUpper, 1, Artwork::raisedUpperArm, false},
        {Ids::armRForearmMesh, Area::armRForearm, 1, Artwork::raisedForearm, false},
    };
    // The table is built on the first call and stays until the program ends, so references to its
    // rows remain valid.
    return table;
}

const Piece& pieceOf(const std::string& mesh)
{
    // Nothing is checked here: the exception for a mesh without a row comes from the lookup
    // itself.
    return ModelFolderKit::rowOfMesh(pieces(), mesh, "drawing");
}

} // namespace DemoModel
