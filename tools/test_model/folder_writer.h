#pragma once

#include "model_folder.h"

#include <QString>

#include <vector>

namespace TestModel {

// Writes the files into a fresh folder beside `folder` and then puts it in the place of
// `folder`, so that the folder holds either the old files or all the new ones. Returns
// an empty text on success, else what went wrong.
QString replaceFolder(const QString& folder, const std::vector<FolderFile>& files);

} // namespace TestModel
