/*
 * Supplies the readable names of the test model's parameters and parts and passes them, with the
 * model, to the kit that makes the text. An id added to the model in moc_description.cpp needs a
 * name here too.
 */
#include "animation_files.h"

#include "model_ids.h"

#include <model_folder_kit/display_info_file.h>

namespace TestModel {
namespace {

// Both lists follow the order of moc_description.cpp, which makes a gap easy to spot. Ids::armLA
// and Ids::armLB appear in each, because the same id serves a parameter and a part.
ModelFolderKit::DisplayNames displayNames()
{
    ModelFolderKit::DisplayNames names;
    names.parameters = {
        {Ids::angleX, {"角度 X", ""}},
        {Ids::angleY, {"角度 Y", ""}},
        {Ids::angleZ, {"角度 Z", ""}},
        {Ids::eyeLOpen, {"左目 開閉", ""}},
        {Ids::eyeROpen, {"右目 開閉", ""}},
        {Ids::mouthForm, {"口 変形", ""}},
        {Ids::mouthOpenY, {"口 開閉", ""}},
        {Ids::cheek, {"照れ", ""}},
        {Ids::bodyAngleX, {"体の回転 X", ""}},
        {Ids::breath, {"呼吸", ""}},
        {Ids::hairFront, {"髪揺れ 前", ""}},
        {Ids::hairSide, {"髪揺れ 横", ""}},
        {Ids::angry, {"Angry", ""}},
        {Ids::armLA, {"Arm L A", ""}},
        {Ids::armLB, {"Arm L B", ""}},
    };
    names.parts = {
        {Ids::partBody, "体"},
        {Ids::armLA, "左腕 A"},
        {Ids::armLB, "左腕 B"},
        {Ids::partHandLB, "左手 B"},
        {Ids::partHead, "頭"},
        {Ids::partFace, "顔"},
        {Ids::partHairFront, "前髪"},
        {Ids::partHairSideL, "横髪 左"},
        {Ids::partHairSideR, "横髪 右"},
    };
    return names;
}

} // namespace

std::string displayInfoText(const Moc3Writer::Model& model)
{
    return ModelFolderKit::displayInfoText(model, displayNames());
}

} // namespace TestModel
