/*
 * Fills one settings structure from the shared file names and model ids, then turns it into text.
 * Taking both from the same constants as the other files keeps the references in step when a name
 * changes.
 */
#include "settings_file.h"

#include "folder_layout.h"
#include "model_ids.h"

#include <model_folder_kit/settings_file.h>

#include <iterator>

namespace TestModel {

std::string settingsText()
{
    ModelFolderKit::SettingsFile settings;
    settings.moc = Files::moc;
    settings.textures = {std::begin(Files::textures), std::end(Files::textures)};
    settings.physics = Files::physics;
    settings.pose = Files::pose;
    settings.displayInfo = Files::displayInfo;
    settings.expressions = {{"smile", Files::smileExpression}, {"angry", Files::angryExpression}};
    ModelFolderKit::MotionGroup idle = {"Idle", {}};
    // Idle motions leave the last three fields empty, where the tap motion gives 0.3, 0.3 and a
    // sound file.
    for (const char* file : Files::idleMotions)
        idle.motions.push_back({file, {}, {}, {}});
    settings.motionGroups = {idle, {"TapBody", {{Files::tapBodyMotion, 0.3, 0.3, Files::tapBodySound}}}};
    settings.parameterGroups = {{"EyeBlink", {Ids::eyeLOpen, Ids::eyeROpen}}, {"LipSync", {Ids::mouthOpenY}}};
    settings.hitAreas = {{Ids::bodyMesh, "Body"}};
    return ModelFolderKit::settingsFileText(settings);
}

} // namespace TestModel
