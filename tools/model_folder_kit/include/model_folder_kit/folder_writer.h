#pragma once

#include "model_folder_kit/folder_file.h"

#include <QString>

#include <vector>

namespace ModelFolderKit {

// Writes the files into a fresh folder beside `folder` and then swaps it into the
// place of `folder`, so that the folder holds either the old files or all the new
// ones. An existing `folder` is replaced only when it holds no files or one of the
// files, as an earlier run leaves it: any other folder, or a plain file, is left
// alone and refused. The work folders beside it get names that nothing has yet, so
// no other folder there is touched. Returns an empty text on success, else what went
// wrong.
QString replaceFolder(const QString& folder, const std::vector<FolderFile>& files);

} // namespace ModelFolderKit
