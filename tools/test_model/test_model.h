#pragma once

// The test model, a small but complete model for the tests of the model framework,
// the renderer and the user interface: its moc and textures, three idle motions and
// a tap motion with a sound, two expressions, hair physics, an arm pose, display
// names, the eye blink and lip sync groups and a hit area.

#include <model_folder_kit/model_description.h>

namespace TestModel {

ModelFolderKit::ModelDescription testModel();

} // namespace TestModel
