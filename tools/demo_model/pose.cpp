/*
 * Puts the hanging and the waving right arm in one pose group.
 */
#include "animation_files.h"

#include "model_ids.h"

#include <model_folder_kit/pose_file.h>

namespace DemoModel {

std::string poseText()
{
    return ModelFolderKit::poseFileText(0.3, {{{Ids::armRDown, {}}, {Ids::armRWave, {}}}});
}

} // namespace DemoModel
