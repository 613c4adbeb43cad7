#include "animation_files.h"

#include "json_writer.h"
#include "model_ids.h"

namespace TestModel {
namespace {

Json::Value change(const char* parameter, double value, const char* blend)
{
    return Json::Object{{"Id", parameter}, {"Value", value}, {"Blend", blend}};
}

std::string expressionText(Json::Array changes)
{
    return Json::format(Json::Object{{"FadeInTime", 0.5}, {"FadeOutTime", 0.5}, {"Parameters", std::move(changes)}});
}

} // namespace

std::string smileExpressionText()
{
    return expressionText({
        change(Ids::mouthForm, 1, "Add"),
        change(Ids::eyeLOpen, 0.7, "Multiply"),
        change(Ids::eyeROpen, 0.7, "Multiply"),
        change(Ids::cheek, 1, "Overwrite"),
    });
}

std::string angryExpressionText()
{
    return expressionText({
        change(Ids::angry, 1, "Overwrite"),
        change(Ids::mouthForm, -0.8, "Add"),
        change(Ids::mouthOpenY, 0.5, "Multiply"),
    });
}

} // namespace TestModel
