#pragma once

#include <string>

namespace TestModel {

// The model settings file: every file of the folder, two motion groups (the tap motion
// with fades and a sound of its own), the eye blink and lip sync groups and a hit area.
std::string settingsText();

} // namespace TestModel
