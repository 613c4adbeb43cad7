#pragma once

// Helpers shared by the application-layer tests: an isolated settings store,
// file fixtures, a recorder of printLog messages and of opened URLs.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace TestSupport {

// Points the program's settings store at a fresh folder for the lifetime of the object.
class IsolatedSettings
{
public:
    IsolatedSettings();
    ~IsolatedSettings();

    QString iniFilePath() const;
    void clear();

private:
    QTemporaryDir m_folder;
};

// Creates `path` (and its folders) with `bytes`; fails the test on error.
void writeFile(const QString& path, const QByteArray& bytes = QByteArray("x"));
QByteArray readFile(const QString& path);
void makeFolder(const QString& path);

// Every file and folder below `root`, as sorted relative paths; folders end in "/".
QStringList treeOf(const QString& root);

// Makes every file write beyond `bytes` fail (as a full disk would) while it lives,
// whatever the user's rights.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();

private:
    long long m_previousSoft;
    long long m_previousHard;
};

// Adds the column "modelName" with the names no function may join into a path or
// put into a command line: empty, separators, "..", NUL and other control characters, an apostrophe.
void addUnusableModelNameRows();

using LogEntry = QPair<QString, QString>; // category, text

// Collects the printLog(category, text) signals of one object.
class LogRecorder : public QObject
{
    Q_OBJECT

public:
    explicit LogRecorder(QObject* emitter);

    QList<LogEntry> entries;
    QStringList texts(const QString& category) const;

private slots:
    void record(const QString& category, const QString& text);
};

// Receives every file:// URL the code under test asks the desktop to open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;

    QList<QUrl> urls;

public slots:
    void openUrl(const QUrl& url);
};

} // namespace TestSupport
