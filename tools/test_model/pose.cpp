/*
 * Puts the two left arms in one pose group, with the hand part linked to the second.
 */
#include "animation_files.h"

#include "model_ids.h"

#include <model_folder_kit/pose_file.h>

namespace TestModel {

std::string poseText()
{
    return ModelFolderKit::poseFileText(0.5, {{{Ids::armLA, {}}, {Ids::armLB, {Ids::partHandLB}}}});
}

} // namespace TestModel
