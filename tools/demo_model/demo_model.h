#pragma once

// The demo character "vantorchan" as a whole model: its moc and painted textures,
// two idle motions and a wave, two expressions, hair physics, an arm pose, Japanese
// display names, the eye blink and lip sync groups and two hit areas.

#include <model_folder_kit/model_description.h>

namespace DemoModel {

ModelFolderKit::ModelDescription demoModel();

} // namespace DemoModel
