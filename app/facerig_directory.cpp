/*
 * Keeps one accepted FaceRig folder in m_facerigFolder, which the other methods build on; empty
 * means none is known. Saved paths, Steam candidates and the user's choice all pass through
 * setFacerigDir, and accept stores what it finds for the next start. Failures reach the user
 * through printLog.
 */
#include "facerig_directory.h"

#include "app_log.h"
#include "platform/facerig_install_folders.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

const QString facerigPathKey = QStringLiteral("FaceRigPath");
// Stands for "nothing saved" when the key is missing, so a stored value of this text also leads to
// the search.
const QString noSavedPath = QStringLiteral("default");
const QString facerigFolderName = QStringLiteral("FaceRig");
const QString modelFolderPath = QStringLiteral("Mod/VP/PC_CustomData/Objects");

} // namespace

FacerigDirectory::FacerigDirectory(QObject* parent)
    : QObject(parent)
{
    const QString saved = m_settings.value(facerigPathKey, noSavedPath).toString();
    qCDebug(Vantor::appLog).noquote() << QStringLiteral("start faceRig Path: ") + saved;
    if (saved != noSavedPath) {
        qCDebug(Vantor::appLog).noquote() << QStringLiteral("load Setting Path");
        setFacerigDir(saved);
        // A saved path takes the place of the search, whether or not it was accepted.
        return;
    }
    qCDebug(Vantor::appLog).noquote() << QStringLiteral("load Standard FaceRig Path");
    const QStringList candidates = Vantor::facerigFolderCandidates(Vantor::systemSteamLookup());
    for (const QString& candidate : candidates) {
        // setFacerigDir fills the folder only on success, so the first candidate that fits ends
        // the search.
        if (!m_facerigFolder.isEmpty())
            break;
        setFacerigDir(candidate);
    }
}

QString FacerigDirectory::facerigPath()
{
    return m_facerigFolder;
}

// Accepts the FaceRig folder itself or the folder that holds it: /games/FaceRig is taken as given,
// and /games becomes /games/FaceRig.
void FacerigDirectory::setFacerigDir(QString path)
{
    QDir folder(path);
    if (folder.dirName() == facerigFolderName && folder.exists()) {
        accept(path);
        return;
    }
    if (folder.cd(facerigFolderName) && folder.dirName() == facerigFolderName) {
        accept(folder.path());
        return;
    }
    // Forgets the folder in use but leaves the saved setting as it was.
    m_facerigFolder.clear();
    emit printLog(QStringLiteral("error"), QStringLiteral("FaceRigが見つかりませんでした。") + path);
}

void FacerigDirectory::accept(const QString& folder)
{
    m_facerigFolder = folder;
    m_settings.setValue(facerigPathKey, folder);
}

QString FacerigDirectory::facerigCustomDataPath()
{
    // An empty folder makes this QDir ".", the value exportFolderProblem reads as FaceRig not
    // being known.
    QDir folder(m_facerigFolder);
    folder.cd(modelFolderPath); // stays where it was when FaceRig has no model folder yet
    return folder.path();
}

void FacerigDirectory::setLauncher(Vantor::FacerigLauncher launcher)
{
    m_launcher = std::move(launcher);
}

void FacerigDirectory::runFacerig()
{
    // Planned afresh on each call, so a changed folder or Steam library counts at once; the plan's
    // way also selects the failure message.
    const Vantor::FacerigStart start = Vantor::planFacerigStart(m_facerigFolder, Vantor::systemSteamLookup());
    if (Vantor::startFacerig(start, m_launcher))
        return;
    const QString failure = start.way == Vantor::FacerigStart::Way::ThroughSteam
                                ? QStringLiteral("SteamからFaceRigを起動できませんでした。")
                                : QStringLiteral("FaceRigの実行ファイルが見つかりませんでした。");
    emit printLog(QStringLiteral("error"), failure + start.target);
}

void FacerigDirectory::openFacerigDir()
{
    const QString modelFolder = m_facerigFolder + QLatin1Char('/') + modelFolderPath;
    if (!QDir(modelFolder).exists()) {
        emit printLog(QStringLiteral("error"),
                      QStringLiteral("FaceRigのフォルダが見つかりませんでした。") + modelFolder);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(modelFolder));
}
