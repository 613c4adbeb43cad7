/*
 * Remembers which model is open and copies its files into an export folder. setModel checks the
 * file and sets folder and name, the motion and expression lists are filled by separate calls, and
 * saveDir works from all of these. It copies in two passes: first the entries of the model folder
 * chosen by name, then the listed files, which may lie deeper or have unrelated names. Errors do
 * not stop the copy but are remembered in m_copyFailed, which decides whether the export counts as
 * saved.
 */
#include "model_directory.h"

#include "app_log.h"
#include "file_copy.h"
#include "file_names.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <iostream>

namespace {

const QString modelPathKey = QStringLiteral("ModelPath");
const QString noSavedPath = QStringLiteral("default");

// The path between double quotes, with backslashes and double quotes escaped.
std::string quoted(const QString& path)
{
    QString text = path;
    // Backslashes go first; otherwise the ones added before the double quotes would be doubled in
    // turn.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return (QLatin1Char('"') + text + QLatin1Char('"')).toStdString();
}

// Whether two possibly relative paths lead to the same file.
bool isSameLocation(const QString& a, const QString& b)
{
    // Compares the absolute paths as text, with "." and ".." resolved; links are not followed.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

bool hasSkippedExtension(const QString& name)
{
    // Only the part from the last dot counts, and case matters: "hero.psd" is skipped,
    // "hero.psd.txt" is not.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = name.mid(dot);
    return extension == QLatin1String(".kpj3") || extension == QLatin1String(".psd");
}

} // namespace

ModelDirectory::ModelDirectory(QObject* parent)
    : QObject(parent)
{
}

QString ModelDirectory::modelPath()
{
    return m_modelFolder;
}

QString ModelDirectory::modelName()
{
    return m_modelName;
}

// Gives an empty string when the saved file no longer exists. The log gets the file name without
// its folder.
QString ModelDirectory::lastPath()
{
    const QString path = m_settings.value(modelPathKey, noSavedPath).toString();
    const bool exists = QFileInfo::exists(path);
    qCDebug(Vantor::appLog).noquote() << QFileInfo(path).fileName() << exists;
    return exists ? path : QString();
}

// Stores nothing until all checks have passed, so a refused file leaves the previous model open.
// The motion and expression lists are not touched; clearMotion and clearExpression empty them.
bool ModelDirectory::setModel(QString path)
{
    const QFileInfo file(path);
    qCDebug(Vantor::appLog).noquote() << file.fileName() << file.exists();
    if (!file.exists()) {
        emit printLog(QStringLiteral("error"), QStringLiteral("モデルファイルが存在しません。"));
        return false;
    }
    // The name ends at the first dot: "hero.model3.json" gives "hero", and ".model3.json" gives an
    // empty name.
    const QString name = file.baseName();
    if (name.isEmpty()) {
        emit printLog(QStringLiteral("error"), QStringLiteral("モデル名が空のため読み込めません。"));
        return false;
    }
    if (!Vantor::isLatin1Text(name)) {
        emit printLog(QStringLiteral("error"), QStringLiteral("モデル名に日本語が含まれているため読み込めません。"));
        return false;
    }
    if (!Vantor::isUsableModelName(name)) {
        emit printLog(
            QStringLiteral("error"),
            QStringLiteral("モデル名に使えない文字(制御文字・アポストロフィ・\\)が含まれているため読み込めません。"));
        return false;
    }
    m_settings.setValue(modelPathKey, path);
    m_modelFolder = file.absolutePath();
    m_modelName = name;
    return true;
}

// Adds to the list in spite of its name; copyListedFile takes the path as relative to the model
// folder.
void ModelDirectory::setMotion(QString path)
{
    m_motionFiles.append(path);
}

void ModelDirectory::clearMotion()
{
    m_motionFiles.clear();
}

void ModelDirectory::setExpression(QString path)
{
    m_expressionFiles.append(path);
}

void ModelDirectory::clearExpression()
{
    m_expressionFiles.clear();
}

bool ModelDirectory::isExistFile(QString filePath)
{
    return QFileInfo::exists(filePath);
}

void ModelDirectory::saveDir(QString toDirPath)
{
    m_copyFailed = false;
    qCDebug(Vantor::appLog).noquote() << toDirPath;
    std::cout << "from: " << quoted(m_modelFolder) << std::endl;
    const QDir source(m_modelFolder);
    if (m_modelFolder.isEmpty() || !source.exists()) {
        emit printLog(QStringLiteral("error"), QStringLiteral("コピー元のディレクトリが見つかりませんでした。"));
        return;
    }
    std::cout << "to: " << quoted(toDirPath) << std::endl;
    // mkdir also returns false for a folder that already exists, so the result is judged by isDir
    // instead. It creates the last level only; the parent must exist.
    QDir().mkdir(toDirPath);
    if (!QFileInfo(toDirPath).isDir()) {
        emit printLog(QStringLiteral("error"), QStringLiteral("コピー先のディレクトリが見つかりませんでした。"));
        return;
    }

    // An unreadable folder lists as empty, which would otherwise pass for a successful copy.
    if (!QFileInfo(m_modelFolder).isReadable())
        reportError(QStringLiteral("フォルダの中身を読めませんでした。"), m_modelFolder);
    m_skippedEntries.clear();
    // Hidden and System bring in hidden files, broken links and special files, so that the latter
    // can be reported instead of going missing unnoticed.
    const QFileInfoList entries =
        source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString destination = toDirPath + QLatin1Char('/') + entry.fileName();
        // True when the export folder is the model folder itself: the file is already in place.
        if (isSameLocation(entry.filePath(), destination))
            continue;
        // The name is tested first, so isCopyable warns just about entries that would have been
        // copied.
        if (shouldCopyEntry(entry.fileName(), entry.isDir()) && isCopyable(entry))
            copyEntry(entry.filePath(), destination, entry.isDir());
    }
    for (const QString& motion : qAsConst(m_motionFiles))
        copyListedFile(motion, toDirPath);
    for (const QString& expression : qAsConst(m_expressionFiles))
        copyListedFile(expression, toDirPath);

    // A copy with a failure is no saved folder: its errors are the outcome.
    if (m_copyFailed)
        return;
    emit printLog(QStringLiteral("info"), toDirPath + QStringLiteral("に保存しました。"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(toDirPath));
}

bool ModelDirectory::shouldCopyEntry(const QString& name, bool isFolder) const
{
    if (hasSkippedExtension(name))
        return false;
    // A match anywhere in the name is enough: for "hero", both "hero.moc3" and "my_hero2.json" are
    // taken. The name is not empty here, as setModel sets it together with the folder that saveDir
    // requires.
    if (name.contains(m_modelName))
        return true;
    return isFolder && (name.contains(QLatin1String("textures")) || name.contains(QLatin1String("motions")));
}

void ModelDirectory::copyEntry(const QString& source, const QString& destination, bool isFolder)
{
    if (!isFolder) {
        copyFile(source, destination);
        return;
    }
    // Folders are copied one level deep: the files directly inside, no subfolders.
    if (!makeFolder(destination))
        return;
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // isDir follows links, so a link to a folder counts as a folder. The isSymLink part lets
        // it through to isCopyable, which warns about it, while real subfolders are left out
        // silently.
        if ((!entry.isDir() || entry.isSymLink()) && isCopyable(entry))
            copyFile(entry.filePath(), destination + QLatin1Char('/') + entry.fileName());
    }
}

void ModelDirectory::copyListedFile(const QString& relativePath, const QString& target)
{
    // A listed path must stay inside the model folder; the copy then stays inside the target.
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(relativePath));
    // cleanPath has moved any remaining ".." to the front, so looking at the start is enough:
    // "motions/../../a.json" has become "../a.json".
    if (cleaned.isEmpty() || QDir::isAbsolutePath(cleaned) || cleaned == QLatin1String("..")
        || cleaned.startsWith(QLatin1String("../"))) {
        reportError(QStringLiteral("モデルフォルダの外を指すファイルはコピーしません。"), relativePath);
        return;
    }
    const QString source = m_modelFolder + QLatin1Char('/') + cleaned;
    // The test of the text above cannot see a link among the folders on the way, so the joined
    // path is tested as well.
    if (!Vantor::liesInside(source, m_modelFolder)) {
        reportError(QStringLiteral("モデルフォルダの外を指すファイルはコピーしません。"), relativePath);
        return;
    }
    const QString destination = target + QLatin1Char('/') + cleaned;
    if (isSameLocation(source, destination))
        return;
    const QFileInfo sourceInfo(source);
    // A missing file is not turned away here with a mere warning about its kind; it goes on to
    // copyFile.
    if (sourceInfo.exists() && !isCopyable(sourceInfo))
        return;
    // Unlike mkdir, mkpath creates all missing levels, as "motions/idle/a.json" may need.
    if (!QDir().mkpath(QFileInfo(destination).path()))
        reportError(QStringLiteral("フォルダの作成に失敗しました。"), QFileInfo(destination).path());
    else if (!Vantor::liesInside(destination, target))
        reportError(QStringLiteral("コピー先のフォルダがリンクで外を指しているためコピーしません。"), destination);
    else
        copyFile(source, destination);
}

// Reports a failure and returns normally, so one bad file does not keep the others from being
// copied.
void ModelDirectory::copyFile(const QString& source, const QString& destination)
{
    QString error;
    if (!Vantor::copyFileReplacing(source, destination, &error))
        reportError(QStringLiteral("ファイルのコピーに失敗しました。"),
                    destination + QStringLiteral(" (") + error + QLatin1Char(')'));
}

bool ModelDirectory::isCopyable(const QFileInfo& entry)
{
    // A link may lead anywhere on the machine (private files, all of /etc), and reading
    // a pipe, socket or device waits for ever or never ends.
    QString reason;
    // Has to come before the other test, because isFile and isDir describe the target of a link.
    if (entry.isSymLink())
        reason = QStringLiteral("シンボリックリンクはコピーしません。");
    else if (!entry.isFile() && !entry.isDir())
        reason = QStringLiteral("通常のファイルでもフォルダでもないためコピーしません。");
    else
        return true;
    // A listed motion may lie in a folder that was copied already: one warning is enough.
    if (!m_skippedEntries.contains(entry.filePath())) {
        // Both passes build the path from m_modelFolder in the same way, so the same file gives
        // the same key.
        m_skippedEntries.insert(entry.filePath());
        reportWarning(reason, entry.filePath());
    }
    return false;
}

bool ModelDirectory::makeFolder(const QString& path)
{
    QDir().mkdir(path);
    // A link standing there would take the copy out of the export folder.
    const QFileInfo folder(path);
    // Accepts a folder that was there before, so exporting again into the same place works.
    if (folder.isDir() && !folder.isSymLink())
        return true;
    reportError(QStringLiteral("フォルダの作成に失敗しました。"), path);
    return false;
}

// Setting the flag makes saveDir end without the success message and without opening the folder.
void ModelDirectory::reportError(const QString& text, const QString& path)
{
    m_copyFailed = true;
    emit printLog(QStringLiteral("error"), text + path);
}

// Leaves m_copyFailed alone: an export that merely skipped links or special files still counts as
// saved.
void ModelDirectory::reportWarning(const QString& text, const QString& path)
{
    emit printLog(QStringLiteral("warn"), text + path);
}
