#pragma once

// Every id of the demo character, named once for the moc and for the motions,
// expressions, physics, pose and display names that refer to it. "L" and "R" name
// the side as the viewer sees it.

namespace DemoModel::Ids {

// Parameters with the ids face tracking and the usual animation files expect.
constexpr char angleX[] = "ParamAngleX";
constexpr char angleY[] = "ParamAngleY";
constexpr char angleZ[] = "ParamAngleZ";
constexpr char eyeLOpen[] = "ParamEyeLOpen";
constexpr char eyeROpen[] = "ParamEyeROpen";
constexpr char eyeSmile[] = "ParamEyeSmile";
constexpr char eyeBallX[] = "ParamEyeBallX";
constexpr char eyeBallY[] = "ParamEyeBallY";
constexpr char browLY[] = "ParamBrowLY";
constexpr char browRY[] = "ParamBrowRY";
constexpr char mouthForm[] = "ParamMouthForm";
constexpr char mouthOpenY[] = "ParamMouthOpenY";
constexpr char cheek[] = "ParamCheek";
constexpr char bodyAngleX[] = "ParamBodyAngleX";
constexpr char breath[] = "ParamBreath";
constexpr char hairFront[] = "ParamHairFront";
constexpr char hairSide[] = "ParamHairSide";
constexpr char hairBack[] = "ParamHairBack";
constexpr char hairAhoge[] = "ParamHairAhoge";
constexpr char handWave[] = "ParamHandWave";

// The two right arm parts, one shown at a time. The pose switches a part by the
// parameter of the same id, so each is the id of a part and of a parameter.
constexpr char armRDown[] = "PartArmRDown";
constexpr char armRWave[] = "PartArmRWave";

// The other parts.
constexpr char partBody[] = "PartBody";
constexpr char partHairBack[] = "PartHairBack";
constexpr char partArmL[] = "PartArmL";
constexpr char partHead[] = "PartHead";
constexpr char partFace[] = "PartFace";
constexpr char partEyes[] = "PartEyes";
constexpr char partBrows[] = "PartBrows";
constexpr char partMouth[] = "PartMouth";
constexpr char partHairSide[] = "PartHairSide";
constexpr char partHairFront[] = "PartHairFront";
constexpr char partAhoge[] = "PartAhoge";

// Art meshes.
constexpr char hairBackMesh[] = "ArtMeshHairBack";
constexpr char neckMesh[] = "ArtMeshNeck";
constexpr char neckShadowMesh[] = "ArtMeshNeckShadow";
constexpr char torsoMesh[] = "ArtMeshTorso";
constexpr char armLMesh[] = "ArtMeshArmL";
constexpr char armRDownMesh[] = "ArtMeshArmRDown";
constexpr char armRUpperMesh[] = "ArtMeshArmRUpper";
constexpr char armRForearmMesh[] = "ArtMeshArmRForearm";
constexpr char collarMesh[] = "ArtMeshCollar";
constexpr char ribbonMesh[] = "ArtMeshRibbon";
constexpr char ahogeMesh[] = "ArtMeshAhoge";
constexpr char faceMesh[] = "ArtMeshFace";
constexpr char blushMesh[] = "ArtMeshBlush";
constexpr char eyeWhiteLMesh[] = "ArtMeshEyeWhiteL";
constexpr char eyeWhiteRMesh[] = "ArtMeshEyeWhiteR";
constexpr char irisLMesh[] = "ArtMeshIrisL";
constexpr char irisRMesh[] = "ArtMeshIrisR";
constexpr char eyeShineLMesh[] = "ArtMeshEyeShineL";
constexpr char eyeShineRMesh[] = "ArtMeshEyeShineR";
constexpr char fringeShadowMesh[] = "ArtMeshFringeShadow";
constexpr char lashLMesh[] = "ArtMeshLashL";
constexpr char lashRMesh[] = "ArtMeshLashR";
constexpr char mouthMesh[] = "ArtMeshMouth";
constexpr char hairSideLMesh[] = "ArtMeshHairSideL";
constexpr char hairSideRMesh[] = "ArtMeshHairSideR";
constexpr char fringeMesh[] = "ArtMeshFringe";
constexpr char hairShineMesh[] = "ArtMeshHairShine";
constexpr char hairClipMesh[] = "ArtMeshHairClip";
constexpr char browLMesh[] = "ArtMeshBrowL";
constexpr char browRMesh[] = "ArtMeshBrowR";

} // namespace DemoModel::Ids
