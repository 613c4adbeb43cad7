#pragma once

// Every file of the test model folder, made in memory so that nothing is written
// before all of them are known to be sound.

#include <model_folder_kit/folder_file.h>

#include <vector>

namespace TestModel {

// Throws std::exception when a file cannot be made.
std::vector<ModelFolderKit::FolderFile> modelFolderFiles();

} // namespace TestModel
