/*
 * Packs text, or a model written as moc3 bytes, into a FolderFile.
 */
#include "model_folder_kit/folder_file.h"

#include <moc3_writer/moc3_writer.h>

namespace ModelFolderKit {

FolderFile textFile(const char* path, const std::string& text)
{
    return {QString::fromUtf8(path), QByteArray::fromStdString(text)};
}

FolderFile mocFile(const char* path, const Moc3Writer::Model& model)
{
    const Moc3Writer::FileBytes moc = Moc3Writer::writeMoc3(model);
    // The explicit length keeps zero bytes in the data, and QByteArray takes its own copy before
    // moc goes away.
    return {QString::fromUtf8(path), QByteArray(reinterpret_cast<const char*>(moc.data()), int(moc.size()))};
}

} // namespace ModelFolderKit
