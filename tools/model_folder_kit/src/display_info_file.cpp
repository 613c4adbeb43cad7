/*
 * Writes the display information JSON by walking the model's parameters and parts and looking up
 * each id in the given names. The model decides what is listed, so a name whose id the model lacks
 * is left out without an error, while parameter groups are copied as given.
 */
#include "model_folder_kit/display_info_file.h"

#include "model_folder_kit/json_writer.h"

#include <stdexcept>

namespace ModelFolderKit {
namespace {

template <typename Name>
const Name& nameOf(const std::map<std::string, Name>& names, const std::string& id)
{
    // The result refers into the map itself, so it is valid only as long as the names are.
    const auto found = names.find(id);
    if (found == names.end())
        throw std::out_of_range("no display name for " + id);
    return found->second;
}

} // namespace

std::string displayInfoText(const Moc3Writer::Model& model, const DisplayNames& names)
{
    Json::Array parameters;
    for (const Moc3Writer::Parameter& parameter : model.parameters) {
        const ParameterName& named = nameOf(names.parameters, parameter.id);
        parameters.push_back(Json::Object{{"Id", parameter.id}, {"GroupId", named.group}, {"Name", named.name}});
    }
    Json::Array groups;
    for (const ParameterGroupName& group : names.parameterGroups)
        groups.push_back(Json::Object{{"Id", group.id}, {"GroupId", ""}, {"Name", group.name}});
    Json::Array parts;
    for (const Moc3Writer::Part& part : model.parts)
        parts.push_back(Json::Object{{"Id", part.id}, {"Name", nameOf(names.parts, part.id)}});
    return Json::format(
        Json::Object{{"Version", 3}, {"Parameters", parameters}, {"ParameterGroups", groups}, {"Parts", parts}});
}

} // namespace ModelFolderKit
