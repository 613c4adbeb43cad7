#pragma once

// The ids that the model file and the animation files share. Keeping them in one
// place means a motion, an expression or the physics cannot drive an id that the
// model does not have.

namespace TestModel::Ids {

// Parameters with the ids face tracking and the usual animation files expect.
constexpr char angleX[] = "ParamAngleX";
constexpr char angleY[] = "ParamAngleY";
constexpr char angleZ[] = "ParamAngleZ";
constexpr char eyeLOpen[] = "ParamEyeLOpen";
constexpr char eyeROpen[] = "ParamEyeROpen";
constexpr char mouthForm[] = "ParamMouthForm";
constexpr char mouthOpenY[] = "ParamMouthOpenY";
constexpr char cheek[] = "ParamCheek";
constexpr char bodyAngleX[] = "ParamBodyAngleX";
constexpr char breath[] = "ParamBreath";
constexpr char hairFront[] = "ParamHairFront";
constexpr char hairSide[] = "ParamHairSide";
// This model's own: the angry expression's eye slant, and the two arm positions.
// The pose switches a part by the parameter of the same id, so each arm part and its
// switch parameter share one id.
constexpr char angry[] = "ParamAngry";
constexpr char armLA[] = "ParamArmLA";
constexpr char armLB[] = "ParamArmLB";

// Parts other than the two arm parts.
constexpr char partBody[] = "PartBody";
constexpr char partHandLB[] = "PartHandLB";
constexpr char partHead[] = "PartHead";
constexpr char partFace[] = "PartFace";
constexpr char partHairFront[] = "PartHairFront";
constexpr char partHairSideL[] = "PartHairSideL";
constexpr char partHairSideR[] = "PartHairSideR";

// Art meshes; the settings file names the body as its hit area.
constexpr char bodyMesh[] = "ArtMeshBody";
constexpr char armLAMesh[] = "ArtMeshArmLA";
constexpr char armLBMesh[] = "ArtMeshArmLB";
constexpr char handLBMesh[] = "ArtMeshHandLB";
constexpr char faceMesh[] = "ArtMeshFace";
constexpr char cheekMesh[] = "ArtMeshCheek";
constexpr char eyeLMesh[] = "ArtMeshEyeL";
constexpr char eyeRMesh[] = "ArtMeshEyeR";
constexpr char mouthMesh[] = "ArtMeshMouth";
constexpr char hairFrontMesh[] = "ArtMeshHairFront";
constexpr char hairSideLMesh[] = "ArtMeshHairSideL";
constexpr char hairSideRMesh[] = "ArtMeshHairSideR";

} // namespace TestModel::Ids
