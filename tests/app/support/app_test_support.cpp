/*
 * Gives application tests their fixtures, several of which change state of the whole process: the
 * settings location, the file size limit and the handler for file URLs. The size limit and the
 * handler are undone on destruction, while IsolatedSettings only empties its store and leaves
 * names, format and path as set.
 */
#include "app_test_support.h"

#include "test_files.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace TestSupport {

IsolatedSettings::IsolatedSettings()
{
    // QSettings builds its file name from these two names, so a default-constructed QSettings now
    // uses Pelora/Vantor.ini below the temporary folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Pelora"));
    QCoreApplication::setApplicationName(QStringLiteral("Vantor"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
}

IsolatedSettings::~IsolatedSettings()
{
    clear();
}

QString IsolatedSettings::iniFilePath() const
{
    return QSettings().fileName();
}

void IsolatedSettings::clear()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // A failed check marks the test as failed but returns only from this helper, so the caller
    // runs on.
    QVERIFY2(TestFiles::writeFile(path, bytes), qPrintable(path));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // The marker lets a comparison tell a file that cannot be opened from an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void makeFolder(const QString& path)
{
    QVERIFY(QDir().mkpath(path));
}

QStringList treeOf(const QString& root)
{
    QStringList paths;
    // The iterator promises no order, hence the sort below. Hidden makes dot files show up too.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        it.next();
        paths.append(base.relativeFilePath(it.filePath()) + (it.fileInfo().isDir() ? QStringLiteral("/") : QString()));
    }
    paths.sort();
    return paths;
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    std::signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG instead of ending the test
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previousSoft = (long long)limit.rlim_cur;
    m_previousHard = (long long)limit.rlim_max;
    // Only the soft limit is lowered. With the hard limit untouched, the destructor may raise the
    // soft one again without special rights.
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{rlim_t(m_previousSoft), rlim_t(m_previousHard)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

void addUnusableModelNameRows()
{
    QTest::addColumn<QString>("modelName");
    QTest::newRow("empty") << QString();
    QTest::newRow("slash") << QStringLiteral("../../evil");
    QTest::newRow("backslash") << QStringLiteral("a\\b");
    QTest::newRow("dot dot") << QStringLiteral("..");
    // The explicit length keeps the NUL and the text after it: 6 + 1 + 4 = 11 units.
    QTest::newRow("NUL") << QString::fromUtf16(u"avatar\0evil", 11);
    QTest::newRow("line feed") << QStringLiteral("avatar\nset_cam_pos other 9 9 9");
    QTest::newRow("carriage return") << QStringLiteral("avatar\revil");
    QTest::newRow("apostrophe") << QStringLiteral("it's");
}

LogRecorder::LogRecorder(QObject* emitter)
{
    // The signal is looked up by its text at run time, so an emitter of any QObject class will do.
    connect(emitter, SIGNAL(printLog(QString, QString)), this, SLOT(record(QString, QString)));
}

QStringList LogRecorder::texts(const QString& category) const
{
    QStringList result;
    for (const LogEntry& entry : entries) {
        if (entry.first == category)
            result.append(entry.second);
    }
    return result;
}

void LogRecorder::record(const QString& category, const QString& text)
{
    entries.append({category, text});
}

OpenedUrls::OpenedUrls()
{
    // Qt calls the handler by this name, so openUrl must remain a slot taking one QUrl.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
}

OpenedUrls::~OpenedUrls()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void OpenedUrls::openUrl(const QUrl& url)
{
    urls.append(url);
}

} // namespace TestSupport
