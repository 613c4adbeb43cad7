#pragma once

// One file of a model folder, made in memory so that nothing is written before all
// of them are known to be sound.

#include <moc3_writer/model.h>

#include <QByteArray>
#include <QString>

#include <string>

namespace ModelFolderKit {

struct FolderFile
{
    QString path; // relative to the folder, "/" separated
    QByteArray bytes;
};

FolderFile textFile(const char* path, const std::string& text);

// The moc3 file of the model. Throws std::invalid_argument when the model cannot be
// written (see moc3_writer.h).
FolderFile mocFile(const char* path, const Moc3Writer::Model& model);

} // namespace ModelFolderKit
