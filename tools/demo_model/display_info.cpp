/*
 * Supplies the Japanese labels for the model's parameters, parameter groups and parts, and passes
 * them with the model to the kit, which returns the finished text.
 */
#include "animation_files.h"

#include "model_ids.h"

#include <model_folder_kit/display_info_file.h>

namespace DemoModel {
namespace {

// Parameter groups, as the parameter list shows them.
constexpr char headGroup[] = "ParamGroupHead";
// Each group id is used twice below, once for the group's own label and again in its parameters'
// entries; sharing the constant keeps the two in step.
constexpr char eyesGroup[] = "ParamGroupEyes";
constexpr char browsGroup[] = "ParamGroupBrows";
constexpr char mouthGroup[] = "ParamGroupMouth";
constexpr char bodyGroup[] = "ParamGroupBody";
constexpr char armsGroup[] = "ParamGroupArms";
constexpr char hairGroup[] = "ParamGroupHair";

ModelFolderKit::DisplayNames displayNames()
{
    ModelFolderKit::DisplayNames names;
    names.parameterGroups = {
        {headGroup, "顔"}, {eyesGroup, "目"}, {browsGroup, "眉"},    {mouthGroup, "口"},
        {bodyGroup, "体"}, {armsGroup, "腕"}, {hairGroup, "髪揺れ"},
    };
    // Each entry holds the label, then the id of its group, not the group's label. 左 and 右 follow
    // the L and R of the ids, and the raised R arm, with its elbow at x = 1480, is on the viewer's
    // right.
    names.parameters = {
        {Ids::angleX, {"角度 X", headGroup}},
        {Ids::angleY, {"角度 Y", headGroup}},
        {Ids::angleZ, {"角度 Z", headGroup}},
        {Ids::cheek, {"照れ", headGroup}},
        {Ids::eyeLOpen, {"左目 開閉", eyesGroup}},
        {Ids::eyeROpen, {"右目 開閉", eyesGroup}},
        {Ids::eyeSmile, {"目 笑顔", eyesGroup}},
        {Ids::eyeBallX, {"目玉 X", eyesGroup}},
        {Ids::eyeBallY, {"目玉 Y", eyesGroup}},
        {Ids::browLY, {"左眉 上下", browsGroup}},
        {Ids::browRY, {"右眉 上下", browsGroup}},
        {Ids::mouthForm, {"口 変形", mouthGroup}},
        {Ids::mouthOpenY, {"口 開閉", mouthGroup}},
        {Ids::bodyAngleX, {"体の回転 X", bodyGroup}},
        {Ids::breath, {"呼吸", bodyGroup}},
        {Ids::handWave, {"手を振る", armsGroup}},
        {Ids::armRDown, {"右腕 下ろす", armsGroup}},
        {Ids::armRWave, {"右腕 振る", armsGroup}},
        {Ids::hairFront, {"髪揺れ 前", hairGroup}},
        {Ids::hairSide, {"髪揺れ 横", hairGroup}},
        {Ids::hairBack, {"髪揺れ 後", hairGroup}},
        {Ids::hairAhoge, {"アホ毛 揺れ", hairGroup}},
    };
    // armRDown and armRWave also stand among the parameters above: one id names both a parameter
    // and a part, so changing either id changes both tables.
    names.parts = {
        {Ids::partBody, "体"},
        {Ids::partHairBack, "後ろ髪"},
        {Ids::partArmL, "左腕"},
        {Ids::armRDown, "右腕 (下ろす)"},
        {Ids::armRWave, "右腕 (振る)"},
        {Ids::partHead, "頭"},
        {Ids::partFace, "顔"},
        {Ids::partEyes, "目"},
        {Ids::partBrows, "眉"},
        {Ids::partMouth, "口"},
        {Ids::partHairSide, "横髪"},
        {Ids::partHairFront, "前髪"},
        {Ids::partAhoge, "アホ毛"},
    };
    return names;
}

} // namespace

// The names are built afresh on each call, and the model is only read.
std::string displayInfoText(const Moc3Writer::Model& model)
{
    return ModelFolderKit::displayInfoText(model, displayNames());
}

} // namespace DemoModel
