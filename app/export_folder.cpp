/*
 * Decides where a model may be registered and whether something is already there. Both checks
 * compare paths after resolvedPath, so a link cannot hide that two names mean the same folder.
 */
#include "export_folder.h"

#include <QDir>
#include <QFileInfo>

namespace Vantor {

namespace {

// The absolute path with every link resolved, as far as the path exists.
QString resolvedPath(const QString& path)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString canonical = QFileInfo(cleaned).canonicalFilePath();
    // A path that does not exist has no canonical form, so its parent is resolved and the name put
    // back, one level at a time up to the root.
    if (!canonical.isEmpty())
        return canonical;
    const QFileInfo info(cleaned);
    if (info.path() == cleaned)
        return cleaned;
    return QDir::cleanPath(resolvedPath(info.path()) + QLatin1Char('/') + info.fileName());
}

} // namespace

QString exportFolderProblem(const QString& exportFolder, const QString& facerigModelFolder)
{
    if (facerigModelFolder.isEmpty() || facerigModelFolder == QLatin1String("."))
        return {};
    const QString models = resolvedPath(facerigModelFolder);
    const QString target = resolvedPath(exportFolder);
    if (target == models)
        return QStringLiteral("FaceRigのモデルフォルダそのものには登録できません。") + exportFolder;
    const QString namedModels = QDir::fromNativeSeparators(facerigModelFolder) + QLatin1Char('/');
    // With models in /f/Objects, /f/Objects/a passes, but /f/Objects/a/b has the parent
    // /f/Objects/a and is refused. A folder named elsewhere skips this test.
    if (QDir::fromNativeSeparators(exportFolder).startsWith(namedModels) && QFileInfo(target).path() != models)
        return QStringLiteral("登録先がFaceRigのモデルフォルダの直下にないため登録できません。") + exportFolder;
    return {};
}

bool holdsEarlierRegistration(const QString& exportFolder, const QString& modelFolder)
{
    const QFileInfo folder(exportFolder);
    if (!folder.isDir() || resolvedPath(exportFolder) == resolvedPath(modelFolder))
        return false;
    return !QDir(exportFolder)
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                .isEmpty();
}

} // namespace Vantor
