/*
 * Writes a pose as JSON: a fade time and the groups, each an array of part ids with their links.
 */
#include "model_folder_kit/pose_file.h"

#include "model_folder_kit/json_writer.h"

namespace ModelFolderKit {

std::string poseFileText(double fadeIn, const std::vector<PoseGroup>& groups)
{
    Json::Array groupList;
    for (const PoseGroup& group : groups) {
        Json::Array members;
        // A member without links still gets an empty Link array.
        for (const PoseMember& member : group)
            members.push_back(
                Json::Object{{"Id", member.part}, {"Link", Json::Array(member.links.begin(), member.links.end())}});
        groupList.push_back(members);
    }
    return Json::format(Json::Object{{"FadeInTime", fadeIn}, {"Groups", groupList}});
}

} // namespace ModelFolderKit
