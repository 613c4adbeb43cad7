// Starts the program as main() does, on a real display: the splash comes first,
// the main window about 500 ms later, and closing it ends the event loop cleanly.

#include "application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Runs the real application inside its own event loop and checks its windows from there. main()
// prepares temporary settings and a temporary home folder, constructs the application and queues
// the tests, which start once exec() is running. The test functions share that one running program
// and depend on their order: splash, main window, closing. The last one ends the loop, after which
// main() checks the loop's result and the saved settings. Messages are collected here from
// initTestCase() on.
QStringList g_messages;
QtMessageHandler g_previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Warnings are stored a second time with a prefix, so that closingEndsTheProgram() can filter
    // for them while exact texts remain searchable.
    g_messages.append(message);
    if (type >= QtWarningMsg)
        g_messages.append(QStringLiteral("WARNING: ") + message);
    // Passing the message on keeps the output and message handling of QtTest working.
    g_previousHandler(type, context, message);
}

QList<QQuickWindow*> quickWindows()
{
    QList<QQuickWindow*> windows;
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            windows.append(quick);
    }
    return windows;
}

// The splash, or the main window (the pop-up windows exist from the start, hidden).
QQuickWindow* findWindow(bool splash)
{
    for (QQuickWindow* window : quickWindows()) {
        if (splash ? window->flags().testFlag(Qt::SplashScreen) : window->objectName() == "mainWindow")
            return window;
    }
    return nullptr;
}

int visibleWindowCount()
{
    int count = 0;
    for (QQuickWindow* window : quickWindows())
        count += window->isVisible() ? 1 : 0;
    return count;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

public:
    QElapsedTimer sinceStart;

private slots:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(recordMessage); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }
    void splashComesFirst();
    void mainWindowFollows();
    void closingEndsTheProgram();
};

void StartupTest::splashComesFirst()
{
    QQuickWindow* splash = findWindow(true);
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->size(), QSize(310, 390));
    QCOMPARE(splash->modality(), Qt::ApplicationModal);
    QCOMPARE(findWindow(false), nullptr);
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    // Without widgets the file dialogs would be a QML fallback that lists no model file.
    QVERIFY(qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void StartupTest::mainWindowFollows()
{
    // The lookup is repeated on every poll because the window does not exist at first.
    QTRY_VERIFY_WITH_TIMEOUT(findWindow(false) && findWindow(false)->isVisible(), 5000);
    // The clock starts before the application is constructed. 450 leaves a margin below the
    // nominal 500 ms.
    QVERIFY2(sinceStart.elapsed() >= 450, qPrintable(QString::number(sinceStart.elapsed())));
    QQuickWindow* window = findWindow(false);
    QCOMPARE(window->title(), QStringLiteral("Vantor 1.1.0"));
    QCOMPARE(window->minimumSize(), QSize(1024, 768));
    QCOMPARE(window->size(), QSize(1100, 800)); // restored from the settings
    QTRY_COMPARE(findWindow(true), nullptr);    // the splash is gone for good
    QVERIFY(g_messages.contains(QStringLiteral("info バージョン: 1.1.0")));
    // Gives a pop-up time to appear unasked; the main window must still be the one visible window.
    QTest::qWait(700);
    QCOMPARE(visibleWindowCount(), 1);
}

void StartupTest::closingEndsTheProgram()
{
    // Taken before closing, so this covers startup and the time the main window was open.
    const QStringList qmlProblems = g_messages.filter(QStringLiteral("WARNING: "));
    QVERIFY2(qmlProblems.isEmpty(), qPrintable(qmlProblems.join(QLatin1Char('\n'))));
    QSignalSpy lastWindowClosed(qGuiApp, &QGuiApplication::lastWindowClosed);
    // The signal has to arrive during close() itself, as nothing waits for it before the count is
    // compared.
    findWindow(false)->close();
    QCOMPARE(lastWindowClosed.count(), 1);
}

int main(int argc, char* argv[])
{
    QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    const QString iniFile = settingsFolder.filePath(QStringLiteral("Pelora/Vantor.ini"));
    {
        QSettings preset(iniFile, QSettings::IniFormat);
        preset.setValue(QStringLiteral("x"), 20);
        preset.setValue(QStringLiteral("y"), 30);
        preset.setValue(QStringLiteral("width"), 1100);
        preset.setValue(QStringLiteral("height"), 800);
    }
    QTemporaryDir home; // no FaceRig in its Steam folders
    qputenv("HOME", home.path().toUtf8());

    int testResult = 1;
    int loopResult = -1;
    {
        StartupTest test;
        test.sinceStart.start();
        // QtTest's options are the test's: the program's own command line stays empty.
        int programArgc = 1;
        Vantor::Application application(programArgc, argv);
        QTimer::singleShot(0, [&] { testResult = QTest::qExec(&test, argc, argv); });
        loopResult = application.exec();
    }
    if (loopResult != 0) {
        qCritical("event loop returned %d", loopResult);
        return 1;
    }
    if (QSettings(iniFile, QSettings::IniFormat).value(QStringLiteral("width")).toInt() != 1100) {
        qCritical("the window geometry was not kept in the settings");
        return 1;
    }
    return testResult;
}

#include "tst_startup.moc"
