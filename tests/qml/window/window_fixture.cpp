/*
 * Runs the program's main window in a temporary sandbox for the window tests and watches what it
 * logs. A message handler sorts Qt messages into two process-wide lists, and WindowTestCase
 * installs it before the first test and fails a test that leaves script errors behind. The
 * WindowFixture constructor redirects HOME, then makes the settings store, the model copy and the
 * window in that order; its destructor drops the window before HOME is restored. The free
 * functions at the end drive that window with real mouse clicks and wait for what follows.
 */
#include "window_fixture.h"

#include "application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJSEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtTest>

#include <filesystem>
#include <system_error>

namespace WindowTest {
namespace {

QtMessageHandler g_previousHandler = nullptr;

// The category is tested first, so a message of category "qml" counts as a logged line even when
// it is a warning. Only messages outside it whose text starts with "qrc:/" become script errors.
void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category) == "qml")
        loggedLines().append(message);
    else if (type >= QtWarningMsg && message.startsWith(QLatin1String("qrc:/")))
        scriptErrors().append(message);
    // Debug messages end here and are not printed.
    if (type >= QtWarningMsg)
        g_previousHandler(type, context, message);
}

// Fails when a file already exists in the target, because no overwrite option is given. QVERIFY2
// returns from this helper only, so the caller carries on after a failure.
void copyFolder(const QString& from, const QString& to)
{
    std::error_code failure;
    std::filesystem::create_directories(to.toStdString(), failure);
    std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive, failure);
    QVERIFY2(!failure, failure.message().c_str());
}

} // namespace

QStringList& loggedLines()
{
    static QStringList lines;
    return lines;
}

QStringList& scriptErrors()
{
    static QStringList errors;
    return errors;
}

QStringList takeScriptErrors()
{
    QStringList errors;
    // Swapping empties the shared list in the same step, so errors of one test are not reported
    // again for the next.
    errors.swap(scriptErrors());
    return errors;
}

void installLogRecorder()
{
    // Call this once per process: a second call would store recordMessage as its own previous
    // handler, and the next warning would recurse without end.
    g_previousHandler = qInstallMessageHandler(recordMessage);
}

void WindowTestCase::initTestCase()
{
    QmlTest::prepareProgramTypes();
    installLogRecorder();
}

void WindowTestCase::cleanup()
{
    const QStringList errors = takeScriptErrors();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

WindowFixture::WindowFixture(const std::function<void(WindowFixture&)>& beforeWindow)
    : m_previousHome(qgetenv("HOME"))
{
    // Qt's shader cache keeps the folder it first finds below HOME and writes there
    // again after this sandbox is gone; pinned, the caches never follow HOME here.
    if (qEnvironmentVariableIsEmpty("XDG_CACHE_HOME"))
        qputenv("XDG_CACHE_HOME", QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toLocal8Bit());
    // No FaceRig of the machine's own home may be found.
    QDir().mkpath(path("home"));
    // HOME changes before the settings store, `beforeWindow` and the window exist, so whatever
    // they look up below it lands in the sandbox.
    qputenv("HOME", path("home").toLocal8Bit());
    m_settings = std::make_unique<TestSupport::IsolatedSettings>();
    copyFolder(QStringLiteral(VANTOR_TEST_MODEL_DIR), modelFolder());
    if (beforeWindow)
        beforeWindow(*this);
    // Drops lines left by an earlier fixture or by `beforeWindow`; those the window writes while
    // it loads are kept.
    loggedLines().clear();
    // m_registration is declared before m_document, so it exists when this callback runs and
    // outlives the document.
    m_document = std::make_unique<QmlTest::Document>(
        QStringLiteral("MainWindow.qml"), QVariantMap{},
        [this](QQmlEngine& engine) { Vantor::setWindowContext(*engine.rootContext(), m_registration); });
    // A failed load does not stop the constructor: window() is then null, and the reason is on
    // standard error.
    if (!m_document->object())
        fprintf(stderr, "%s\n", qPrintable(m_document->errors()));
}

WindowFixture::~WindowFixture()
{
    if (quickWindow() && quickWindow()->isVisible())
        settle(1); // the 3D view takes in the latest changes before it goes
    // Reset by hand, because members would otherwise be destroyed after this body, when HOME has
    // already changed back.
    m_document.reset();
    qputenv("HOME", m_previousHome);
}

QVariant WindowFixture::call(const char* function, const QVariantList& arguments) const
{
    return call(window(), function, arguments);
}

// A missing function gives a warning and an invalid QVariant, a script error just a warning.
// Neither text starts with "qrc:/", so cleanup() does not fail on them and the caller has to check
// the result.
QVariant WindowFixture::call(QObject* target, const char* function, const QVariantList& arguments) const
{
    // Through the engine, so that QML functions and C++ invokables convert alike.
    QJSEngine& engine = m_document->engine();
    QJSValue object = engine.toScriptValue(target);
    QJSValue method = object.property(QString::fromLatin1(function));
    if (!method.isCallable()) {
        qWarning() << "cannot call" << function;
        return QVariant();
    }
    QJSValueList values;
    for (const QVariant& argument : arguments)
        values << engine.toScriptValue(argument);
    // The target is passed as the instance, so that `this` inside the function is the object it
    // was looked up on.
    const QJSValue result = method.callWithInstance(object, values);
    if (result.isError())
        qWarning().noquote() << function << result.toString();
    return result.toVariant();
}

QJSValue WindowFixture::script(QObject* target) const
{
    return m_document->engine().toScriptValue(target);
}

QString WindowFixture::path(const QString& relative) const
{
    return m_sandbox.path() + QLatin1Char('/') + relative;
}

QString WindowFixture::copyModel(const QString& folder, const QString& name) const
{
    const QString target = path(folder);
    copyFolder(modelFolder(), target);
    // Only the settings file takes the new name: copyModel("a", "b") returns a/b.model3.json
    // inside the sandbox, beside files that keep their names.
    const QString settings = target + "/" + name + ".model3.json";
    QFile::rename(target + "/testmodel.model3.json", settings);
    return settings;
}

QString WindowFixture::copyDemoModel(const QString& folder) const
{
    copyFolder(QStringLiteral(VANTOR_DEMO_MODEL_DIR), path(folder));
    return path(folder) + "/vantorchan.model3.json";
}

QString WindowFixture::makeFacerig() const
{
    QDir().mkpath(path("FaceRig/Bin"));
    QDir().mkpath(facerigModelFolder());
    return path("FaceRig");
}

void WindowFixture::openModel() const
{
    call("setModel", {modelSettings()});
    QMetaObject::invokeMethod(object("modelPopup"), "close");
}

void WindowFixture::settle(int frames) const
{
    for (int frame = 0; frame < frames; ++frame) {
        // The spy is connected before the update is asked for, so the swap cannot be missed. A
        // window that draws nothing costs two seconds a frame, at most six for the default three,
        // and does not fail the test.
        QSignalSpy swapped(quickWindow(), &QQuickWindow::frameSwapped);
        quickWindow()->update();
        swapped.wait(2000);
    }
}

QVariant read(QObject* object, const char* name)
{
    return object ? object->property(name) : QVariant();
}

void click(WindowFixture& fixture, const QString& objectName)
{
    QQuickItem* target = fixture.item(objectName);
    QVERIFY2(target, qPrintable(objectName));
    QVERIFY2(target->isVisible() && target->isEnabled(), qPrintable(objectName));
    // The item's own window gets the click, since the item may sit in a pop-up window instead of
    // the main one.
    QTest::mouseClick(target->window(), Qt::LeftButton, Qt::NoModifier, QmlTest::centreOf(target));
}

void answer(WindowFixture& fixture, const QString& popup, const QString& button)
{
    auto* window = qobject_cast<QQuickWindow*>(fixture.object(popup));
    QVERIFY(window && window->isVisible());
    // The window must be on screen before it is clicked; being visible only means that it was
    // asked to show.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    click(fixture, button);
    QTRY_VERIFY(!window->isVisible());
}

void activate(const WindowFixture& fixture)
{
    // Only a request to the window system, which may grant it later, hence the wait.
    fixture.quickWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(fixture.quickWindow()));
}

QFileDialog* shownFileDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        // A closed dialog can still be among the top-level widgets, so it must be visible too.
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace WindowTest
