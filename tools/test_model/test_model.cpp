// make-test-model OUTPUT_FOLDER
// Writes the test model folder "testmodel", a small but complete model for the tests
// of the model framework, the renderer and the user interface: its moc and textures,
// three idle motions and a tap motion with a sound, two expressions, hair physics, an
// arm pose, display names, the eye blink and lip sync groups and a hit area. Every
// build writes the same bytes.

#include "art_regions.h"
#include "model_ids.h"
#include "moc_description.h"
#include "tap_sound.h"

#include <model_folder_kit/folder_program.h>
#include <model_folder_kit/model_description.h>

namespace TestModel {
namespace {

using ModelFolderKit::Blend;
using ModelFolderKit::MotionClip;
using ModelFolderKit::MotionCurve;
using ModelFolderKit::PhysicsAxis;

// Open, shut and open again around `at`, then open until `end`.
MotionCurve blink(const char* eye, double at, double end)
{
    return MotionCurve::parameter(eye, 1).linear(at, 1).linear(at + 0.1, 0).linear(at + 0.2, 1).linear(end, 1);
}

// A motion of `duration` seconds that fades in and out over `fade` seconds.
MotionClip clipOf(double duration, bool loop, double fade)
{
    MotionClip clip;
    clip.duration = duration;
    clip.loop = loop;
    clip.fadeIn = fade;
    clip.fadeOut = fade;
    return clip;
}

// The head sways and the character breathes, blinking once.
MotionClip idleSway()
{
    MotionClip clip = clipOf(3, true, 0.5);
    clip.curves = {
        MotionCurve::parameter(Ids::angleX, 0).bezier(1.5, 8).bezier(3, 0),
        MotionCurve::parameter(Ids::angleZ, 0).bezier(1.5, -4).bezier(3, 0),
        MotionCurve::parameter(Ids::breath, 0).bezier(1.5, 1).bezier(3, 0),
        blink(Ids::eyeLOpen, 1.2, 3),
        blink(Ids::eyeROpen, 1.2, 3),
    };
    return clip;
}

// A nod while talking in steps of the mouth; the halfway point raises an event.
MotionClip idleNodAndTalk()
{
    MotionClip clip = clipOf(4, true, 1);
    clip.curves = {
        MotionCurve::parameter(Ids::angleY, 0).bezier(1, 6).bezier(2, -4).bezier(4, 0),
        MotionCurve::parameter(Ids::bodyAngleX, 0).linear(2, 4).linear(4, 0),
        MotionCurve::parameter(Ids::mouthOpenY, 0)
            .stepped(0.5, 0.7)
            .stepped(0.8, 0.2)
            .stepped(1.1, 0.8)
            .stepped(1.4, 0)
            .linear(4, 0),
    };
    clip.events = {{2, "idle_02 halfway"}};
    return clip;
}

// A tilt with a smile, a blush and a wink.
MotionClip idleTiltAndBlush()
{
    MotionClip clip = clipOf(2.5, true, 0.3);
    clip.curves = {
        MotionCurve::parameter(Ids::angleZ, 0).bezier(1.2, 10).bezier(2.5, 0),
        MotionCurve::parameter(Ids::mouthForm, 0).bezier(1.2, 1).linear(2.5, 0),
        MotionCurve::parameter(Ids::cheek, 0).stepped(0.8, 1).stepped(2, 0).linear(2.5, 0),
        blink(Ids::eyeLOpen, 1, 2.5),
    };
    return clip;
}

// The character leans and raises its arm: the hanging arm's switch goes to 0 and the
// raised arm's to 1 (through a part opacity curve, which drives the parameter of the
// same id), so the pose cross-fades the two arm parts.
MotionClip tapBody()
{
    MotionClip clip = clipOf(2, false, 0.2);
    clip.curves = {
        MotionCurve::parameter(Ids::bodyAngleX, 0).bezier(0.5, 8).bezier(1.5, -8).bezier(2, 0).fades(0.4, 0.4),
        MotionCurve::parameter(Ids::angleY, 0).linear(0.5, 10).linear(2, 0),
        MotionCurve::parameter(Ids::armLA, 1).stepped(0.2, 0).stepped(1.8, 1).linear(2, 1),
        MotionCurve::partOpacity(Ids::armLB, 0).stepped(0.2, 1).stepped(1.8, 0).linear(2, 0),
    };
    return clip;
}

// The smile adds to the mouth form, narrows the eyes (multiply) and sets the blush
// (overwrite); the angry face sets the eye slant (overwrite), turns the mouth down
// (add) and half closes it (multiply).
std::vector<ModelFolderKit::ModelExpression> expressions()
{
    constexpr double fade = 0.5;
    const std::vector<ModelFolderKit::ParameterChange> smile = {
        {Ids::mouthForm, 1, Blend::add},
        {Ids::eyeLOpen, 0.7, Blend::multiply},
        {Ids::eyeROpen, 0.7, Blend::multiply},
        {Ids::cheek, 1, Blend::overwrite},
    };
    const std::vector<ModelFolderKit::ParameterChange> angry = {
        {Ids::angry, 1, Blend::overwrite},
        {Ids::mouthForm, -0.8, Blend::add},
        {Ids::mouthOpenY, 0.5, Blend::multiply},
    };
    return {{"smile", fade, fade, smile}, {"angry", fade, fade, angry}};
}

// Two motion groups; the tap motion has fades and a sound of its own.
std::vector<ModelFolderKit::ModelMotionGroup> motionGroups()
{
    return {
        {"Idle",
         {{"idle_01", idleSway(), {}, {}, {}},
          {"idle_02", idleNodAndTalk(), {}, {}, {}},
          {"idle_03", idleTiltAndBlush(), {}, {}, {}}}},
        {"TapBody", {{"tap_body", tapBody(), 0.3, 0.3, tapSoundWav()}}},
    };
}

// Both strands read the head turn and tilt and the body turn.
std::vector<ModelFolderKit::PhysicsInput> headAndBodyInputs()
{
    return {
        {Ids::angleX, 60, PhysicsAxis::x, false},
        {Ids::angleZ, 60, PhysicsAxis::angle, false},
        {Ids::bodyAngleX, 40, PhysicsAxis::x, false},
    };
}

// Two hair strands: the front strand swings ParamHairFront, the side strand
// ParamHairSide.
std::vector<ModelFolderKit::PhysicsSetting> physics()
{
    using ModelFolderKit::hangingStrand;
    return {
        hangingStrand("PhysicsSettingFront", "前髪", headAndBodyInputs(), Ids::hairFront, 1.5,
                      {{0, 1, 1, 1, 0}, {3, 0.95, 0.9, 1.5, 3}}),
        hangingStrand("PhysicsSettingSide", "横髪", headAndBodyInputs(), Ids::hairSide, 1.2,
                      {{0, 1, 1, 1, 0}, {4, 0.9, 0.8, 1.2, 4}, {8, 0.85, 0.8, 1.5, 4}}),
    };
}

// A display name for every parameter and part, many of them Japanese.
ModelFolderKit::DisplayNames displayNames()
{
    ModelFolderKit::DisplayNames names;
    names.parameters = {
        {Ids::angleX, {"角度 X", ""}},      {Ids::angleY, {"角度 Y", ""}},       {Ids::angleZ, {"角度 Z", ""}},
        {Ids::eyeLOpen, {"左目 開閉", ""}}, {Ids::eyeROpen, {"右目 開閉", ""}},  {Ids::mouthForm, {"口 変形", ""}},
        {Ids::mouthOpenY, {"口 開閉", ""}}, {Ids::cheek, {"照れ", ""}},          {Ids::bodyAngleX, {"体の回転 X", ""}},
        {Ids::breath, {"呼吸", ""}},        {Ids::hairFront, {"髪揺れ 前", ""}}, {Ids::hairSide, {"髪揺れ 横", ""}},
        {Ids::angry, {"Angry", ""}},        {Ids::armLA, {"Arm L A", ""}},       {Ids::armLB, {"Arm L B", ""}},
    };
    names.parts = {
        {Ids::partBody, "体"},        {Ids::armLA, "左腕 A"},          {Ids::armLB, "左腕 B"},
        {Ids::partHandLB, "左手 B"},  {Ids::partHead, "頭"},           {Ids::partFace, "顔"},
        {Ids::partHairFront, "前髪"}, {Ids::partHairSideL, "横髪 左"}, {Ids::partHairSideR, "横髪 右"},
    };
    return names;
}

ModelFolderKit::ModelDescription testModel()
{
    ModelFolderKit::ModelDescription model;
    model.name = "testmodel";
    model.textureFolder = "testmodel.2048";
    model.moc = describeModel();
    for (int texture = 0; texture < textureCount; ++texture)
        model.textures.push_back(texturePicture(texture));
    model.expressions = expressions();
    model.motionGroups = motionGroups();
    model.physics = physics();
    // One group: the hanging left arm and the raised one, whose hand part follows it.
    model.pose = {0.5, {{{Ids::armLA, {}}, {Ids::armLB, {Ids::partHandLB}}}}};
    model.displayNames = displayNames();
    model.parameterGroups = {{"EyeBlink", {Ids::eyeLOpen, Ids::eyeROpen}}, {"LipSync", {Ids::mouthOpenY}}};
    model.hitAreas = {{Ids::bodyMesh, "Body"}};
    return model;
}

} // namespace
} // namespace TestModel

int main(int argc, char* argv[])
{
    return ModelFolderKit::runFolderProgram(argc, argv, "make-test-model", TestModel::testModel);
}
