/*
 * Turns a list of parameter changes into the expression JSON, keeping their order and writing each
 * blend as the word the file uses.
 */
#include "model_folder_kit/expression_file.h"

#include "model_folder_kit/json_writer.h"

namespace ModelFolderKit {
namespace {

const char* blendName(Blend blend)
{
    switch (blend) {
    case Blend::multiply: return "Multiply";
    case Blend::overwrite: return "Overwrite";
    // Add leaves the switch for the shared return below, so every value yields a word.
    case Blend::add: break;
    }
    return "Add";
}

} // namespace

std::string expressionFileText(double fadeIn, double fadeOut, const std::vector<ParameterChange>& changes)
{
    Json::Array parameters;
    for (const ParameterChange& change : changes)
        parameters.push_back(
            Json::Object{{"Id", change.parameter}, {"Value", change.value}, {"Blend", blendName(change.blend)}});
    return Json::format(Json::Object{{"FadeInTime", fadeIn}, {"FadeOutTime", fadeOut}, {"Parameters", parameters}});
}

} // namespace ModelFolderKit
