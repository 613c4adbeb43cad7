#include "settings_file.h"

#include "folder_layout.h"
#include "json_writer.h"
#include "model_ids.h"

namespace TestModel {
namespace {

Json::Value fileEntry(const char* file)
{
    return Json::Object{{"File", file}};
}

Json::Value expressionEntry(const char* name, const char* file)
{
    return Json::Object{{"Name", name}, {"File", file}};
}

Json::Value parameterGroup(const char* name, Json::Array ids)
{
    return Json::Object{{"Target", "Parameter"}, {"Name", name}, {"Ids", std::move(ids)}};
}

} // namespace

std::string settingsText()
{
    Json::Array idle;
    for (const char* file : Files::idleMotions)
        idle.push_back(fileEntry(file));
    const Json::Object tapBody = {
        {"File", Files::tapBodyMotion}, {"FadeInTime", 0.3}, {"FadeOutTime", 0.3}, {"Sound", Files::tapBodySound}};
    const Json::Object references = {
        {"Moc", Files::moc},
        {"Textures", Json::Array(std::begin(Files::textures), std::end(Files::textures))},
        {"Physics", Files::physics},
        {"Pose", Files::pose},
        {"DisplayInfo", Files::displayInfo},
        {"Expressions",
         Json::Array{expressionEntry("smile", Files::smileExpression),
                     expressionEntry("angry", Files::angryExpression)}},
        {"Motions", Json::Object{{"Idle", idle}, {"TapBody", Json::Array{tapBody}}}},
    };
    return Json::format(Json::Object{
        {"Version", 3},
        {"FileReferences", references},
        {"Groups",
         Json::Array{parameterGroup("EyeBlink", {Ids::eyeLOpen, Ids::eyeROpen}),
                     parameterGroup("LipSync", {Ids::mouthOpenY})}},
        {"HitAreas", Json::Array{Json::Object{{"Id", Ids::bodyMesh}, {"Name", "Body"}}}},
    });
}

} // namespace TestModel
