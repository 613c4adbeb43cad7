#include "moc_description.h"

#include "mesh_drawing.h"
#include "model_ids.h"
#include "sprite_sheet.h"

#include <string>
#include <utility>
#include <vector>

namespace DemoModel {
namespace {

using ModelFolderKit::drawOrderGroupOf;

std::vector<Moc3Writer::ArtMesh> artMeshes()
{
    std::vector<MeshDrawing> drawings = bodyMeshes();
    for (auto list : {hairMeshes(), faceMeshes()})
        drawings.insert(drawings.end(), list.begin(), list.end());
    return ModelFolderKit::buildArtMeshes(drawings, textureAreaOf);
}

// The irises and their shine stay inside the eye whites; the shine on the hair stays
// on the fringe; the chin's shadow stays on the neck; the fringe's shadow darkens the
// face but not the eyes (an inverted mask).
void addMasks(std::vector<Moc3Writer::ArtMesh>& meshes)
{
    ModelFolderKit::addMasks(meshes, {
                                         {Ids::irisLMesh, {Ids::eyeWhiteLMesh}},
                                         {Ids::eyeShineLMesh, {Ids::eyeWhiteLMesh}},
                                         {Ids::irisRMesh, {Ids::eyeWhiteRMesh}},
                                         {Ids::eyeShineRMesh, {Ids::eyeWhiteRMesh}},
                                         {Ids::fringeShadowMesh, {Ids::eyeWhiteLMesh, Ids::eyeWhiteRMesh}},
                                         {Ids::hairShineMesh, {Ids::fringeMesh}},
                                         {Ids::neckShadowMesh, {Ids::neckMesh}},
                                     });
}

// Every object keeps the same draw order, so each group draws its objects in the
// order listed here, back to front. The head part opens a group of its own, drawn
// over the body.
std::vector<Moc3Writer::DrawOrderGroup> drawOrderGroups(const std::vector<Moc3Writer::ArtMesh>& meshes)
{
    constexpr int headGroup = 1;
    Moc3Writer::DrawOrderGroup root = drawOrderGroupOf(meshes, {
                                                                   Ids::hairBackMesh,
                                                                   Ids::neckMesh,
                                                                   Ids::neckShadowMesh,
                                                                   Ids::torsoMesh,
                                                                   Ids::armLMesh,
                                                                   Ids::armRDownMesh,
                                                                   Ids::armRForearmMesh,
                                                                   Ids::armRUpperMesh,
                                                                   Ids::collarMesh,
                                                                   Ids::ribbonMesh,
                                                               });
    root.objects.push_back(Moc3Writer::DrawOrderObject::part(headPart, headGroup));
    const Moc3Writer::DrawOrderGroup head =
        drawOrderGroupOf(meshes, {
                                     Ids::ahogeMesh,     Ids::faceMesh,         Ids::blushMesh,     Ids::eyeWhiteLMesh,
                                     Ids::irisLMesh,     Ids::eyeShineLMesh,    Ids::eyeWhiteRMesh, Ids::irisRMesh,
                                     Ids::eyeShineRMesh, Ids::fringeShadowMesh, Ids::lashLMesh,     Ids::lashRMesh,
                                     Ids::mouthMesh,     Ids::hairSideLMesh,    Ids::hairSideRMesh, Ids::fringeMesh,
                                     Ids::hairShineMesh, Ids::hairClipMesh,     Ids::browLMesh,     Ids::browRMesh,
                                 });
    return {root, head};
}

} // namespace

Moc3Writer::Model describeModel()
{
    std::vector<Moc3Writer::ArtMesh> meshes = artMeshes();
    addMasks(meshes);
    std::vector<Moc3Writer::DrawOrderGroup> groups = drawOrderGroups(meshes);
    return {{}, canvas.record(), parameters(), parts(), deformers(), std::move(meshes), {}, std::move(groups)};
}

} // namespace DemoModel
