#pragma once

// The display information file: a name for every parameter and part of a model, and
// the groups that sort the parameters.

#include <moc3_writer/model.h>

#include <map>
#include <string>
#include <vector>

namespace ModelFolderKit {

struct ParameterName
{
    std::string name;
    std::string group; // a ParameterGroupName::id, or empty for none
};

struct ParameterGroupName
{
    std::string id;
    std::string name;
};

struct DisplayNames
{
    std::map<std::string, ParameterName> parameters; // by parameter id
    std::vector<ParameterGroupName> parameterGroups; // in the order shown
    std::map<std::string, std::string> parts;        // by part id
};

// Lists the model's parameters and parts in model order. Throws std::out_of_range for
// an id that has no name.
std::string displayInfoText(const Moc3Writer::Model& model, const DisplayNames& names);

} // namespace ModelFolderKit
