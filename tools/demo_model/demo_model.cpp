// make-demo-model OUTPUT_FOLDER
// Writes the demo avatar folder "vantorchan": a friendly bust with its moc and painted
// textures, two idle motions and a wave, two expressions, hair physics, an arm pose,
// Japanese display names, the eye blink and lip sync groups and two hit areas. Every
// run writes the same bytes.

#include "moc_description.h"
#include "model_ids.h"
#include "sprite_sheet.h"
#include "textures.h"

#include <model_folder_kit/folder_program.h>
#include <model_folder_kit/model_description.h>

#include <utility>
#include <vector>

namespace DemoModel {
namespace {

using ModelFolderKit::Blend;
using ModelFolderKit::MotionClip;
using ModelFolderKit::MotionCurve;
using ModelFolderKit::PhysicsAxis;

// Both eyes shut and open again at each of `times`, open until `end`.
std::vector<MotionCurve> blinks(const std::vector<double>& times, double end)
{
    std::vector<MotionCurve> eyes;
    for (const char* eye : {Ids::eyeLOpen, Ids::eyeROpen}) {
        MotionCurve open = MotionCurve::parameter(eye, 1);
        for (double at : times)
            open.linear(at, 1).linear(at + 0.08, 0).linear(at + 0.2, 1);
        eyes.push_back(open.linear(end, 1));
    }
    return eyes;
}

// A brow raised while the character looks to the other side.
MotionCurve browsRaised(const char* brow)
{
    return MotionCurve::parameter(brow, 0).linear(2.4, 0).bezier(2.8, 0.5).linear(3.6, 0.5).bezier(4.2, 0).linear(5, 0);
}

// A motion of `duration` seconds that fades in and out over `fade` seconds.
MotionClip clipOf(double duration, double fade, std::vector<MotionCurve> curves)
{
    MotionClip clip;
    clip.duration = duration;
    clip.fadeIn = fade;
    clip.fadeOut = fade;
    clip.curves = std::move(curves);
    return clip;
}

void append(std::vector<MotionCurve>& curves, const std::vector<MotionCurve>& more)
{
    curves.insert(curves.end(), more.begin(), more.end());
}

// The head sways while the character breathes, smiles and hums a little tune.
MotionClip idleHumming()
{
    std::vector<MotionCurve> curves = {
        MotionCurve::parameter(Ids::angleX, 0).bezier(2, 7).bezier(4, 0),
        MotionCurve::parameter(Ids::angleY, 0).bezier(2, 4).bezier(4, 0),
        MotionCurve::parameter(Ids::angleZ, 0).bezier(1.5, -6).bezier(3.2, 4).bezier(4, 0),
        MotionCurve::parameter(Ids::breath, 0).bezier(2, 1).bezier(4, 0),
        MotionCurve::parameter(Ids::mouthForm, 0).bezier(1.2, 0.6).linear(3.4, 0.6).bezier(4, 0),
        MotionCurve::parameter(Ids::mouthOpenY, 0)
            .linear(2.2, 0)
            .bezier(2.5, 0.35)
            .bezier(2.8, 0.1)
            .bezier(3.1, 0.3)
            .bezier(3.5, 0)
            .linear(4, 0),
    };
    append(curves, blinks({1.6}, 4));
    return clipOf(4, 0.5, curves);
}

// The character looks to one side and the other, raising the brows and chatting.
MotionClip idleLookAround()
{
    std::vector<MotionCurve> curves = {
        MotionCurve::parameter(Ids::angleX, 0)
            .bezier(0.7, 10)
            .linear(1.9, 10)
            .bezier(2.6, -9)
            .linear(3.8, -9)
            .bezier(4.6, 0)
            .linear(5, 0),
        MotionCurve::parameter(Ids::angleY, 0).bezier(1.2, -3).bezier(3, 5).bezier(5, 0),
        MotionCurve::parameter(Ids::eyeBallX, 0)
            .bezier(0.6, 0.7)
            .linear(1.8, 0.7)
            .bezier(2.4, -0.6)
            .linear(3.6, -0.6)
            .bezier(4.3, 0)
            .linear(5, 0),
        browsRaised(Ids::browLY),
        browsRaised(Ids::browRY),
        MotionCurve::parameter(Ids::breath, 0).bezier(2.5, 1).bezier(5, 0),
        MotionCurve::parameter(Ids::mouthOpenY, 0)
            .linear(1, 0)
            .linear(1.15, 0.6)
            .linear(1.3, 0.1)
            .linear(1.45, 0.7)
            .linear(1.65, 0.2)
            .linear(1.85, 0.5)
            .linear(2.05, 0)
            .linear(3, 0)
            .linear(3.15, 0.5)
            .linear(3.35, 0.1)
            .linear(3.55, 0.6)
            .linear(3.8, 0)
            .linear(5, 0),
    };
    append(curves, blinks({0.9, 4.2}, 5));
    return clipOf(5, 0.5, curves);
}

// The right arm goes up and the hand waves, with a happy face and a tilt of the
// head. The arm switches are part opacity curves: they drive the pose's switch
// parameters at full weight, without the motion's fades, so the pose sees exactly
// one arm selected.
MotionClip wave()
{
    std::vector<MotionCurve> curves = {
        MotionCurve::parameter(Ids::handWave, 0)
            .bezier(0.5, 1)
            .bezier(0.9, -1)
            .bezier(1.3, 1)
            .bezier(1.7, -1)
            .bezier(2.1, 1)
            .bezier(2.5, 0)
            .linear(3.2, 0),
        MotionCurve::parameter(Ids::angleZ, 0).bezier(0.6, 8).linear(2.6, 8).bezier(3.2, 0),
        MotionCurve::parameter(Ids::eyeSmile, 0).bezier(0.4, 1).linear(2.6, 1).bezier(3.2, 0),
        MotionCurve::parameter(Ids::mouthForm, 0).bezier(0.4, 1).linear(2.6, 1).bezier(3.2, 0),
        MotionCurve::parameter(Ids::mouthOpenY, 0).bezier(0.5, 0.5).linear(2.6, 0.5).bezier(3.2, 0),
        MotionCurve::parameter(Ids::cheek, 0).bezier(0.6, 1).linear(2.6, 1).bezier(3.2, 0),
        MotionCurve::partOpacity(Ids::armRDown, 1).stepped(0.15, 0).stepped(3, 1).linear(3.2, 1),
        MotionCurve::partOpacity(Ids::armRWave, 0).stepped(0.15, 1).stepped(3, 0).linear(3.2, 0),
    };
    return clipOf(3.2, 0.3, curves);
}

// The smile raises the mouth corners, curves the eyes and brings up the blush; the
// surprise opens the eyes wide, raises the brows and drops the jaw.
std::vector<ModelFolderKit::ModelExpression> expressions()
{
    constexpr double fade = 0.4;
    const std::vector<ModelFolderKit::ParameterChange> smile = {
        {Ids::mouthForm, 1, Blend::overwrite}, {Ids::eyeSmile, 1, Blend::overwrite}, {Ids::cheek, 1, Blend::overwrite},
        {Ids::browLY, 0.3, Blend::add},        {Ids::browRY, 0.3, Blend::add},
    };
    const std::vector<ModelFolderKit::ParameterChange> surprised = {
        {Ids::eyeLOpen, 1.2, Blend::multiply},    {Ids::eyeROpen, 1.2, Blend::multiply},
        {Ids::browLY, 1, Blend::overwrite},       {Ids::browRY, 1, Blend::overwrite},
        {Ids::mouthOpenY, 0.7, Blend::overwrite}, {Ids::mouthForm, -0.4, Blend::overwrite},
    };
    return {{"smile", fade, fade, smile}, {"surprised", fade, fade, surprised}};
}

// The wave answers a tap, with fades of its own.
std::vector<ModelFolderKit::ModelMotionGroup> motionGroups()
{
    return {
        {"Idle", {{"idle_01", idleHumming(), {}, {}, {}}, {"idle_02", idleLookAround(), {}, {}, {}}}},
        {"TapBody", {{"wave", wave(), 0.3, 0.3, {}}}},
    };
}

// Four strands: the fringe, the side locks, the long hair behind and the lock on the
// crown. Every strand follows the head's turn and tilt and the body's turn.
// Particles: rest place, mobility, delay, acceleration, radius; longer strands swing
// slower, and the crown's lock is short and springy.
std::vector<ModelFolderKit::PhysicsSetting> physics()
{
    using ModelFolderKit::hangingStrand;
    const std::vector<ModelFolderKit::PhysicsInput> head = {
        {Ids::angleX, 60, PhysicsAxis::x, false},
        {Ids::angleZ, 60, PhysicsAxis::angle, false},
        {Ids::bodyAngleX, 40, PhysicsAxis::x, false},
    };
    return {
        hangingStrand("PhysicsSettingFringe", "前髪", head, Ids::hairFront, 1.5,
                      {{0, 1, 1, 1, 0}, {3, 0.95, 0.9, 1.5, 3}}),
        hangingStrand("PhysicsSettingSide", "横髪", head, Ids::hairSide, 1.8,
                      {{0, 1, 1, 1, 0}, {4, 0.9, 0.8, 1.2, 4}, {8, 0.85, 0.8, 1.5, 4}}),
        hangingStrand("PhysicsSettingBack", "後ろ髪", head, Ids::hairBack, 1.4,
                      {{0, 1, 1, 1, 0}, {5, 0.9, 0.6, 1, 5}, {10, 0.85, 0.6, 1.2, 5}}),
        hangingStrand("PhysicsSettingAhoge", "アホ毛", head, Ids::hairAhoge, 2.5,
                      {{0, 1, 1, 1, 0}, {2, 0.95, 1, 2, 2}}),
    };
}

// Parameter groups, as the parameter list shows them.
constexpr char headGroup[] = "ParamGroupHead";
constexpr char eyesGroup[] = "ParamGroupEyes";
constexpr char browsGroup[] = "ParamGroupBrows";
constexpr char mouthGroup[] = "ParamGroupMouth";
constexpr char bodyGroup[] = "ParamGroupBody";
constexpr char armsGroup[] = "ParamGroupArms";
constexpr char hairGroup[] = "ParamGroupHair";

// Japanese display names for every parameter, parameter group and part.
ModelFolderKit::DisplayNames displayNames()
{
    ModelFolderKit::DisplayNames names;
    names.parameterGroups = {
        {headGroup, "顔"}, {eyesGroup, "目"}, {browsGroup, "眉"},    {mouthGroup, "口"},
        {bodyGroup, "体"}, {armsGroup, "腕"}, {hairGroup, "髪揺れ"},
    };
    names.parameters = {
        {Ids::angleX, {"角度 X", headGroup}},        {Ids::angleY, {"角度 Y", headGroup}},
        {Ids::angleZ, {"角度 Z", headGroup}},        {Ids::cheek, {"照れ", headGroup}},
        {Ids::eyeLOpen, {"左目 開閉", eyesGroup}},   {Ids::eyeROpen, {"右目 開閉", eyesGroup}},
        {Ids::eyeSmile, {"目 笑顔", eyesGroup}},     {Ids::eyeBallX, {"目玉 X", eyesGroup}},
        {Ids::eyeBallY, {"目玉 Y", eyesGroup}},      {Ids::browLY, {"左眉 上下", browsGroup}},
        {Ids::browRY, {"右眉 上下", browsGroup}},    {Ids::mouthForm, {"口 変形", mouthGroup}},
        {Ids::mouthOpenY, {"口 開閉", mouthGroup}},  {Ids::bodyAngleX, {"体の回転 X", bodyGroup}},
        {Ids::breath, {"呼吸", bodyGroup}},          {Ids::handWave, {"手を振る", armsGroup}},
        {Ids::armRDown, {"右腕 下ろす", armsGroup}}, {Ids::armRWave, {"右腕 振る", armsGroup}},
        {Ids::hairFront, {"髪揺れ 前", hairGroup}},  {Ids::hairSide, {"髪揺れ 横", hairGroup}},
        {Ids::hairBack, {"髪揺れ 後", hairGroup}},   {Ids::hairAhoge, {"アホ毛 揺れ", hairGroup}},
    };
    names.parts = {
        {Ids::partBody, "体"},          {Ids::partHairBack, "後ろ髪"},
        {Ids::partArmL, "左腕"},        {Ids::armRDown, "右腕 (下ろす)"},
        {Ids::armRWave, "右腕 (振る)"}, {Ids::partHead, "頭"},
        {Ids::partFace, "顔"},          {Ids::partEyes, "目"},
        {Ids::partBrows, "眉"},         {Ids::partMouth, "口"},
        {Ids::partHairSide, "横髪"},    {Ids::partHairFront, "前髪"},
        {Ids::partAhoge, "アホ毛"},
    };
    return names;
}

ModelFolderKit::ModelDescription demoModel()
{
    ModelFolderKit::ModelDescription model;
    model.name = "vantorchan";
    model.textureFolder = "vantorchan.1024";
    model.moc = describeModel();
    for (int texture = 0; texture < textureCount; ++texture)
        model.textures.push_back(texturePicture(texture));
    model.expressions = expressions();
    model.motionGroups = motionGroups();
    model.physics = physics();
    // One group: the right arm hanging or waving.
    model.pose = {0.3, {{{Ids::armRDown, {}}, {Ids::armRWave, {}}}}};
    model.displayNames = displayNames();
    model.parameterGroups = {{"EyeBlink", {Ids::eyeLOpen, Ids::eyeROpen}}, {"LipSync", {Ids::mouthOpenY}}};
    model.hitAreas = {{Ids::faceMesh, "Head"}, {Ids::torsoMesh, "Body"}};
    return model;
}

} // namespace
} // namespace DemoModel

int main(int argc, char* argv[])
{
    return ModelFolderKit::runFolderProgram(argc, argv, "make-demo-model", DemoModel::demoModel);
}
