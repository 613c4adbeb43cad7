#pragma once

// The pose file: groups of parts of which one at a time is shown.

#include <string>
#include <vector>

namespace ModelFolderKit {

struct PoseMember
{
    std::string part;               // also the id of the parameter that selects it
    std::vector<std::string> links; // parts that take this part's opacity
};

using PoseGroup = std::vector<PoseMember>;

std::string poseFileText(double fadeIn, const std::vector<PoseGroup>& groups);

} // namespace ModelFolderKit
