/*
 * Gathers the names of the model's files, its expressions, motions, parameter groups and hit areas
 * into one settings text.
 */
#include "animation_files.h"

#include "folder_layout.h"
#include "model_ids.h"

#include <model_folder_kit/settings_file.h>

namespace DemoModel {

std::string settingsText()
{
    using Files::textures;
    // Filled by position, so the entries have to keep the member order of SettingsFile. The
    // textures are listed by number, since the drawings refer to them as 0 and 1.
    const ModelFolderKit::SettingsFile settings = {
        Files::moc,
        {textures[0], textures[1]},
        Files::physics,
        Files::pose,
        Files::displayInfo,
        {{"smile", Files::smileExpression}, {"surprised", Files::surprisedExpression}},
        {
            {"Idle", {{Files::idleMotions[0], {}, {}, {}}, {Files::idleMotions[1], {}, {}, {}}}},
            {"TapBody", {{Files::waveMotion, 0.3, 0.3, {}}}},
        },
        {{"EyeBlink", {Ids::eyeLOpen, Ids::eyeROpen}}, {"LipSync", {Ids::mouthOpenY}}},
        {{Ids::faceMesh, "Head"}, {Ids::torsoMesh, "Body"}},
    };
    return ModelFolderKit::settingsFileText(settings);
}

} // namespace DemoModel
