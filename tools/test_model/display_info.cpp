#include "animation_files.h"

#include "json_writer.h"
#include "model_ids.h"

#include <map>
#include <stdexcept>

namespace TestModel {
namespace {

const std::map<std::string, std::string>& parameterNames()
{
    static const std::map<std::string, std::string> names = {
        {Ids::angleX, "角度 X"},
        {Ids::angleY, "角度 Y"},
        {Ids::angleZ, "角度 Z"},
        {Ids::eyeLOpen, "左目 開閉"},
        {Ids::eyeROpen, "右目 開閉"},
        {Ids::mouthForm, "口 変形"},
        {Ids::mouthOpenY, "口 開閉"},
        {Ids::cheek, "照れ"},
        {Ids::bodyAngleX, "体の回転 X"},
        {Ids::breath, "呼吸"},
        {Ids::hairFront, "髪揺れ 前"},
        {Ids::hairSide, "髪揺れ 横"},
        {Ids::angry, "Angry"},
        {Ids::armLA, "Arm L A"},
        {Ids::armLB, "Arm L B"},
    };
    return names;
}

const std::map<std::string, std::string>& partNames()
{
    static const std::map<std::string, std::string> names = {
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

const std::string& nameOf(const std::map<std::string, std::string>& names, const std::string& id)
{
    const auto found = names.find(id);
    if (found == names.end())
        throw std::out_of_range("no display name for " + id);
    return found->second;
}

} // namespace

std::string displayInfoText(const Moc3Writer::Model& model)
{
    Json::Array parameters;
    for (const Moc3Writer::Parameter& parameter : model.parameters)
        parameters.push_back(
            Json::Object{{"Id", parameter.id}, {"GroupId", ""}, {"Name", nameOf(parameterNames(), parameter.id)}});
    Json::Array parts;
    for (const Moc3Writer::Part& part : model.parts)
        parts.push_back(Json::Object{{"Id", part.id}, {"Name", nameOf(partNames(), part.id)}});
    return Json::format(Json::Object{
        {"Version", 3}, {"Parameters", parameters}, {"ParameterGroups", Json::Array{}}, {"Parts", parts}});
}

} // namespace TestModel
