#include "model_folder_kit/folder_writer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace ModelFolderKit {
namespace {

QString writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QStringLiteral("cannot make the folder of ") + path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return QStringLiteral("cannot write ") + path + QStringLiteral(": ") + file.errorString();
    return {};
}

// True when `folder` holds no file at any depth; the build tool creates the folders of
// the files it expects before the program runs.
bool holdsNoFiles(const QString& folder)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    return !files.hasNext();
}

// Why the existing `target` must not be replaced, or an empty text.
QString refusalToReplace(const QString& target, const std::vector<FolderFile>& files)
{
    const QFileInfo existing(target);
    if (!existing.exists())
        return {};
    if (!existing.isDir())
        return target + QStringLiteral(" is not a folder");
    if (holdsNoFiles(target))
        return {};
    for (const FolderFile& file : files) {
        if (QFileInfo::exists(target + QLatin1Char('/') + file.path))
            return {};
    }
    return target + QStringLiteral(" holds other files; name a new or empty folder");
}

// Makes a new folder beside `target` under a name that nothing has yet, so that the
// work never clears or replaces a folder that someone else keeps there. Returns its
// path, or an empty text when none can be made.
QString freshFolderBeside(const QString& target, const QString& purpose)
{
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QString candidate = QStringLiteral("%1.%2-%3").arg(target, purpose).arg(attempt);
        if (!QFileInfo::exists(candidate) && QDir().mkdir(candidate))
            return candidate;
    }
    return {};
}

// Puts the written `staging` folder in the place of `target`. The old folder is set
// aside first, so that it can be put back if the new one cannot take its place.
QString swapIn(const QString& staging, const QString& target)
{
    if (!QFileInfo::exists(target)) {
        if (QDir().rename(staging, target))
            return {};
        return QStringLiteral("cannot move ") + staging + QStringLiteral(" to ") + target;
    }
    const QString retired = freshFolderBeside(target, QStringLiteral("old"));
    if (retired.isEmpty())
        return QStringLiteral("cannot make a folder beside ") + target;
    const QString oldFolder = retired + QStringLiteral("/old");
    if (!QDir().rename(target, oldFolder)) {
        QDir().rmdir(retired);
        return QStringLiteral("cannot move the old ") + target + QStringLiteral(" aside");
    }
    if (!QDir().rename(staging, target)) {
        const QString failure = QStringLiteral("cannot move ") + staging + QStringLiteral(" to ") + target;
        if (!QDir().rename(oldFolder, target))
            return failure + QStringLiteral("; the old folder is kept as ") + oldFolder;
        QDir().rmdir(retired);
        return failure;
    }
    QDir(retired).removeRecursively();
    return {};
}

} // namespace

QString replaceFolder(const QString& folder, const std::vector<FolderFile>& files)
{
    const QString target = QDir::cleanPath(QDir(folder).absolutePath());
    QString problem = refusalToReplace(target, files);
    if (!problem.isEmpty())
        return problem;
    const QString parent = QFileInfo(target).path();
    if (!QDir().mkpath(parent))
        return QStringLiteral("cannot make the folder ") + parent;

    const QString staging = freshFolderBeside(target, QStringLiteral("partial"));
    if (staging.isEmpty())
        return QStringLiteral("cannot make a folder beside ") + target;
    for (const FolderFile& file : files) {
        problem = writeFile(staging + QLatin1Char('/') + file.path, file.bytes);
        if (!problem.isEmpty())
            break;
    }
    if (problem.isEmpty())
        problem = swapIn(staging, target);
    if (!problem.isEmpty())
        QDir(staging).removeRecursively(); // leave no half-written folder behind
    return problem;
}

} // namespace ModelFolderKit
