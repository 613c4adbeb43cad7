#pragma once

// The main window as the program shows it, in a sandbox: its own settings store and
// home folder, a copy of the test model, a fake FaceRig folder to point it at, and
// every line the window writes to its log.

#include "app_test_support.h"
#include "model_registration.h"
#include "qml_document.h"

#include <QJSValue>
#include <QQuickItem>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>

class QFileDialog;

namespace WindowTest {

// Every message the program logs while a fixture lives ("info ...", "warn ...").
QStringList& loggedLines();
// Every warning a document of the window raised (script errors, broken bindings).
QStringList& scriptErrors();
// The warnings of the window's documents so far; forgets them.
QStringList takeScriptErrors();
void installLogRecorder();
// The frame of a window test program: the program's QML types and the log recorder
// first, and no test may leave an error of a QML document behind.
class WindowTestCase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
};

class WindowFixture
{
public:
    // `beforeWindow` runs once the sandbox and its settings store exist, before the
    // window is made (to leave what an earlier session stored).
    explicit WindowFixture(const std::function<void(WindowFixture&)>& beforeWindow = {});
    ~WindowFixture();

    QObject* window() const { return m_document->object(); }
    QQuickWindow* quickWindow() const { return m_document->window(); }
    QmlTest::Document& document() { return *m_document; }

    template <typename T = QObject>
    T* find(const QString& objectName) const
    {
        return m_document->find<T>(objectName);
    }
    QQuickItem* item(const QString& objectName) const { return m_document->findItem(objectName); }
    // A QObject child, or else an item of the visual tree (Repeater items).
    QObject* object(const QString& objectName) const
    {
        QObject* found = find<QObject>(objectName);
        return found ? found : item(objectName);
    }

    // Calls a function of the window (or of one of its objects) with these arguments.
    QVariant call(const char* function, const QVariantList& arguments = {}) const;
    QVariant call(QObject* target, const char* function, const QVariantList& arguments = {}) const;

    // `target` as the window's scripts see it (lists of items become arrays).
    QJSValue script(QObject* target) const;

    // A path inside the sandbox; folders are made on demand by the helpers.
    QString path(const QString& relative) const;
    // The copy of the test model: its folder and its settings file.
    QString modelFolder() const { return path("models/testmodel"); }
    QString modelSettings() const { return modelFolder() + "/testmodel.model3.json"; }
    // Copies the test model to `folder` (relative to the sandbox) under the base name `name`.
    QString copyModel(const QString& folder, const QString& name) const;
    // Copies the demo model to `folder`; returns its settings file.
    QString copyDemoModel(const QString& folder) const;
    // A FaceRig installation with its model folder; returns the FaceRig folder.
    QString makeFacerig() const;
    QString facerigModelFolder() const { return path("FaceRig/Mod/VP/PC_CustomData/Objects"); }

    // Opens the test model copy as the user would, and closes the pop-up that says so.
    void openModel() const;

    // Lets the window's 3D view draw a few frames.
    void settle(int frames = 3) const;

private:
    QTemporaryDir m_sandbox;
    QByteArray m_previousHome;
    std::unique_ptr<TestSupport::IsolatedSettings> m_settings;
    Vantor::ModelRegistration m_registration;
    std::unique_ptr<QmlTest::Document> m_document;
};

// A property of `object`, or nothing when there is no object.
QVariant read(QObject* object, const char* name);
// Clicks the middle of a visible, enabled item with the mouse.
void click(WindowFixture& fixture, const QString& objectName);
// Clicks `button` of the shown pop-up window `popup` and waits until it closes.
void answer(WindowFixture& fixture, const QString& popup, const QString& button);
// Brings the main window to the front, so that it takes keys.
void activate(const WindowFixture& fixture);
// The file dialog the window shows now, or null.
QFileDialog* shownFileDialog();

} // namespace WindowTest
