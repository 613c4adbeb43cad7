#pragma once

// Every file of the test model folder, made in memory so that nothing is written
// before all of them are known to be sound.

#include <QByteArray>
#include <QString>

#include <vector>

namespace TestModel {

struct FolderFile
{
    QString path; // relative to the folder, "/" separated
    QByteArray bytes;
};

// Throws std::exception when a file cannot be made.
std::vector<FolderFile> modelFolderFiles();

} // namespace TestModel
