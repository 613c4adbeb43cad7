/*
 * Reads an expression's JSON text into fade times and a list of parameters. Only text that
 * openObject rejects fails the whole read; a bad fade time or blend falls back to a default, and a
 * bad parameter is dropped, each with a warning. The ids come from the framework's id manager, so
 * the framework must be initialized before a read.
 */
#include "mirell_framework/motion/mirell_expression_json.h"

#include "utils/json_file_reading.h"
#include "mirell_framework/id/mirell_id_manager.h"

namespace Pelora::Mirell::Framework {
namespace {

using Utils::Value;
using namespace JsonReading;
using Parameter = MirellExpressionMotion::ExpressionParameter;

// A fade time: 1 second when absent. A negative one would keep the expression
// hidden (fade-in) or cut it at once (fade-out), so it also gives 1 second.
float readFade(Value& value, const char* key)
{
    float seconds = 1.0f;
    if (!readOptionalNumber(value, seconds) || seconds < 0.0f) {
        MirellFramework::Log(MirellLogLevel_Warning,
                             "[MRL][W]Expression %s is not a number of seconds; 1 second is used.\n", key);
        return 1.0f;
    }
    return seconds;
}

int blendTypeOf(Value& blend, int index)
{
    // An absent Blend counts as Add without a warning; other unknown content also gives Add, but
    // is logged.
    if (isAbsent(blend) || blend.Equals("Add"))
        return MirellExpressionMotion::ExpressionBlendType_Add;
    if (blend.Equals("Multiply"))
        return MirellExpressionMotion::ExpressionBlendType_Multiply;
    if (blend.Equals("Overwrite"))
        return MirellExpressionMotion::ExpressionBlendType_Overwrite;
    MirellFramework::Log(MirellLogLevel_Warning,
                         "[MRL][W]Expression parameter %d: Blend is not Add, Multiply or Overwrite; Add is used.\n",
                         index);
    return MirellExpressionMotion::ExpressionBlendType_Add;
}

} // namespace

bool MirellExpressionJson::Read(const char* buffer, std::size_t size, Content& content)
{
    Utils::MirellJson* json = openObject(buffer, size, "expression");
    if (!json)
        return false;
    Value& root = json->GetRoot();
    content.FadeInSeconds = readFade(root["FadeInTime"], "FadeInTime");
    content.FadeOutSeconds = readFade(root["FadeOutTime"], "FadeOutTime");

    Value& parameters = root["Parameters"];
    const int count = arraySize(parameters, "Expression Parameters");
    content.Parameters.Reserve(count);
    MirellIdManager* ids = MirellFramework::GetIdManager();
    for (int i = 0; i < count; ++i) {
        Value& item = parameters[i];
        Parameter parameter;
        // IsMap comes first, so Value is looked up only in an object. Dropping an item shifts the
        // later ones: if item 1 of 0 to 2 is bad, item 2 is stored at position 1, while the log
        // names the position in the file.
        if (!item.IsMap() || !readOptionalNumber(item["Value"], parameter.Value)) {
            MirellFramework::Log(MirellLogLevel_Warning,
                                 "[MRL][W]Expression parameter %d is dropped: it is not an object with a finite "
                                 "Value.\n",
                                 i);
            continue;
        }
        // An Id that is not text does not drop the parameter, unlike a bad Value.
        parameter.ParameterId = ids->GetId(isText(item["Id"]) ? item["Id"].GetRawString() : "");
        parameter.BlendType = blendTypeOf(item["Blend"], i);
        content.Parameters.PushBack(parameter);
    }
    // The references taken above point into this tree, so it can be released only after the last
    // item is read.
    Utils::MirellJson::Delete(json);
    return true;
}

} // namespace Pelora::Mirell::Framework
