/*
 * Builds the new folder completely under a ".partial" name, then removes the old one and renames
 * the new one into its place. A file that cannot be written ends the work before the old folder is
 * touched.
 */
#include "folder_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TestModel {
namespace {

QString writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QStringLiteral("cannot make the folder of ") + path;
    QFile file(path);
    // flush() brings out errors that buffering would put off, such as a full disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return QStringLiteral("cannot write ") + path + QStringLiteral(": ") + file.errorString();
    return {};
}

} // namespace

QString replaceFolder(const QString& folder, const std::vector<FolderFile>& files)
{
    // With no trailing slash, adding the suffix names a sibling of the folder and not something
    // inside it.
    const QString target = QDir::cleanPath(QDir(folder).absolutePath());
    const QString staging = target + QStringLiteral(".partial");
    // Stale files of an interrupted run would otherwise move into the new folder.
    if (QFileInfo::exists(staging) && !QDir(staging).removeRecursively())
        return QStringLiteral("cannot clear ") + staging;
    for (const FolderFile& file : files) {
        const QString problem = writeFile(staging + QLatin1Char('/') + file.path, file.bytes);
        if (!problem.isEmpty())
            return problem;
    }
    if (QFileInfo::exists(target) && !QDir(target).removeRecursively())
        return QStringLiteral("cannot remove the old ") + target;
    if (!QDir().rename(staging, target))
        return QStringLiteral("cannot move ") + staging + QStringLiteral(" to ") + target;
    return {};
}

} // namespace TestModel
