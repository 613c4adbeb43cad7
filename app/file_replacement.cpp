#include "file_replacement.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

namespace Vantor {

namespace {

const QString leftoverMark = QStringLiteral(".vantor-partial-");
constexpr int randomPartLength = 6;
constexpr int creationAttempts = 100;

QString randomPart()
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString text;
    for (int i = 0; i < randomPartLength; ++i)
        text += letters.at(QRandomGenerator::global()->bounded(letters.size()));
    return text;
}

std::filesystem::path nativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Opens a file of a fresh name beside `destination`. NewOnly refuses a name that is
// taken, a link included, so nothing is ever written through someone else's file.
bool openTemporary(QFile& file, const QString& destination, QString* error)
{
    for (int attempt = 0; attempt < creationAttempts; ++attempt) {
        file.setFileName(destination + leftoverMark + randomPart());
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (file.exists())
            continue;
        break;
    }
    *error = file.errorString();
    return false;
}

// Renames over an existing file, which QFile::rename refuses to do.
bool renameReplacing(const QString& from, const QString& to, QString* error)
{
    std::error_code code;
    std::filesystem::rename(nativePath(from), nativePath(to), code);
    if (!code)
        return true;
    *error = QString::fromLocal8Bit(code.message().c_str());
    return false;
}

} // namespace

bool writeAll(QFile& output, const QByteArray& bytes, QString* error)
{
    // The device is unbuffered: a short write is retried, and the retry that fails
    // carries the system's reason (a full disk, a size limit).
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = output.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            *error = output.errorString();
            return false;
        }
        done += written;
    }
    return true;
}

bool replaceFile(const QString& destination, const ContentWriter& writeContent, QString* error)
{
    QString reason;
    QFile temporary;
    bool replaced = openTemporary(temporary, destination, &reason);
    if (replaced) {
        replaced = writeContent(temporary, &reason);
        temporary.close();
        replaced = replaced && renameReplacing(temporary.fileName(), destination, &reason);
        if (!replaced)
            temporary.remove();
    }
    if (!replaced && error)
        *error = reason;
    return replaced;
}

bool isReplacementLeftover(const QString& fileName)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(".+") + QRegularExpression::escape(leftoverMark)
                                            + QStringLiteral("[A-Za-z0-9]{%1}").arg(randomPartLength)));
    return pattern.match(fileName).hasMatch();
}

void removeReplacementLeftovers(const QString& folder)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (isReplacementLeftover(it.fileName()))
            QFile::remove(it.filePath());
    }
}

} // namespace Vantor
