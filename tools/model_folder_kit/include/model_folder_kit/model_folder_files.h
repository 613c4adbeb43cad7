#pragma once

#include "model_folder_kit/folder_file.h"
#include "model_folder_kit/model_description.h"

#include <vector>

namespace ModelFolderKit {

// Every file of the model's folder, the settings file naming all the others. Throws
// std::invalid_argument when two files would get the same name, and whatever the
// writers of the files throw (a moc that cannot be written, a motion curve that does
// not fit its motion, a part or parameter without a display name, a picture that
// cannot be encoded).
std::vector<FolderFile> modelFolderFiles(const ModelDescription& model);

} // namespace ModelFolderKit
