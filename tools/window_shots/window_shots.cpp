/*
 * Drives the main window by calling its QML functions and finding its items by object name, then
 * saves grabbed frames as PNG files. The steps form one script whose order matters: the first
 * registration leaves a folder that makes the second one ask about replacing it, and that folder
 * is then spoiled so that the third one fails. Settings and the FaceRig tree live in a temporary
 * folder. The first picture that fails ends the run, and its text goes back to the caller.
 */
#include "window_shots.h"

#include "application.h"
#include "model_registration.h"
#include "window_frames.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>

namespace WindowShots {
namespace {

void closePopup(QObject& window, const char* name)
{
    // A missing pop-up is passed over, as this only clears the view for the pictures that follow.
    if (QObject* popup = window.findChild<QObject*>(QString::fromLatin1(name)))
        QMetaObject::invokeMethod(popup, "close");
}

QString saveAfterFrames(QQuickWindow& window, const QString& path)
{
    SceneSnapshot::waitForFrames(window, 10);
    return SceneSnapshot::savePng(window.grabWindow(), path);
}

// Writes a picture of the pop-up window `name` that the window shows now, then closes it.
QString savePopup(QQuickWindow& window, const char* name, const QString& path)
{
    // The pop-up is a window of its own, so it is grabbed itself, not the main window. One that
    // stays hidden counts as a failure, which also checks that the question was asked.
    auto* popup = window.findChild<QQuickWindow*>(QString::fromLatin1(name));
    if (!popup || !popup->isVisible())
        return QStringLiteral("the pop-up %1 is not shown").arg(QString::fromLatin1(name));
    const QString problem = saveAfterFrames(*popup, path);
    popup->close();
    return problem;
}

// Takes the folders a registration opens, so that no file browser starts.
class FolderOpenings : public QObject
{
    Q_OBJECT

public:
    // Qt calls the slot by this name for file links as long as the object lives, so open must
    // remain a slot that takes one QUrl.
    FolderOpenings() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FolderOpenings() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

public slots:
    void open(const QUrl&) { }
};

} // namespace

QString takePageShots(const QString& model, const QString& outputFolder)
{
    QTemporaryDir sandbox;
    // Comes before the window is made, because a new path does not reach QSettings objects that
    // already exist.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, sandbox.path() + QStringLiteral("/settings"));
    const QString facerig = sandbox.path() + QStringLiteral("/FaceRig");
    // The same path is put together again for the failing registration below; change both at once.
    QDir().mkpath(facerig + QStringLiteral("/Mod/VP/PC_CustomData/Objects"));

    // Locals go in reverse order: the window before the engine, then the registration that its
    // context was given, and the temporary folder last.
    Vantor::ModelRegistration registration;
    QQmlEngine engine;
    Vantor::setWindowContext(*engine.rootContext(), registration);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/MainWindow.qml")));
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    if (!window)
        return QStringLiteral("cannot show the window: %1").arg(component.errorString());
    window->show();
    SceneSnapshot::waitForFrames(*window, 2);

    QMetaObject::invokeMethod(window, "chooseFacerigFolder", Q_ARG(QVariant, facerig));
    closePopup(*window, "facerigPopup");
    QMetaObject::invokeMethod(window, "setModel", Q_ARG(QVariant, model));
    closePopup(*window, "modelPopup");

    const char* pages[] = {"model-page.png", "motion-page.png", "parameter-page.png", "details-page.png"};
    for (int page = 0; page < 4; ++page) {
        QMetaObject::invokeMethod(window, "showTab", Q_ARG(QVariant, page));
        // The list is in the order of the picture names: page 2 is parameterTab and
        // parameter-page.png.
        if (QObject* tab =
                window->findChild<QObject*>(QStringList{"modelTab", "motionTab", "parameterTab", "detailsTab"}[page]))
            tab->setProperty("checked", true);
        SceneSnapshot::waitForFrames(*window, 30); // the model moves a little with its idle motion
        const QString problem =
            SceneSnapshot::savePng(window->grabWindow(), outputFolder + QLatin1Char('/') + pages[page]);
        if (!problem.isEmpty())
            return problem;
    }

    // The message strip after a registration, with the session's list opened.
    FolderOpenings openings;
    QMetaObject::invokeMethod(window, "registerIntoFacerig");
    if (QObject* history = window->findChild<QObject*>(QStringLiteral("messageHistory")))
        QMetaObject::invokeMethod(history, "open");
    SceneSnapshot::waitForFrames(*window, 30);
    QString problem = SceneSnapshot::savePng(window->grabWindow(), outputFolder + QStringLiteral("/messages.png"));
    if (!problem.isEmpty())
        return problem;
    if (QObject* history = window->findChild<QObject*>(QStringLiteral("messageHistory")))
        QMetaObject::invokeMethod(history, "close");

    // The File menu, then the two questions a registration may ask.
    QObject* fileMenu = window->findChild<QObject*>(QStringLiteral("fileMenu"));
    if (fileMenu)
        QMetaObject::invokeMethod(fileMenu, "open");
    problem = saveAfterFrames(*window, outputFolder + QStringLiteral("/file-menu.png"));
    if (fileMenu)
        QMetaObject::invokeMethod(fileMenu, "close");
    if (!problem.isEmpty())
        return problem;

    QMetaObject::invokeMethod(window, "registerIntoFacerig"); // the registration of above is there now
    problem = savePopup(*window, "replacePopup", outputFolder + QStringLiteral("/replace-question.png"));
    if (!problem.isEmpty())
        return problem;
    QMetaObject::invokeMethod(window, "exportTo", Q_ARG(QVariant, sandbox.path() + QStringLiteral("/export/avatar")));
    problem = savePopup(*window, "modelNamePopup", outputFolder + QStringLiteral("/folder-name-question.png"));
    if (!problem.isEmpty())
        return problem;

    // A registration that fails: a folder stands where the moc3 must be copied.
    const QString exportFolder =
        facerig + QStringLiteral("/Mod/VP/PC_CustomData/Objects/") + QFileInfo(model).baseName();
    // baseName stops at the first dot: a.model3.json gives the folder a. The moc3 name is looked
    // up beside the model itself, first by name.
    const QString moc =
        exportFolder + QLatin1Char('/') + QFileInfo(model).dir().entryList({QStringLiteral("*.moc3")}).value(0);
    // The copied file has to go before a folder can take its name; the inner folder keeps that one
    // from being empty, so a plain rmdir cannot clear it.
    QFile::remove(moc);
    QDir().mkpath(moc + QStringLiteral("/in the way"));
    QMetaObject::invokeMethod(window, "registerIntoFacerig");
    // Answers yes without a click, so that the registration goes on to the blocked copy.
    if (QObject* replace = window->findChild<QObject*>(QStringLiteral("replacePopup")))
        QMetaObject::invokeMethod(replace, "answered", Q_ARG(bool, true));
    closePopup(*window, "replacePopup");
    problem = saveAfterFrames(*window, outputFolder + QStringLiteral("/registration-failed.png"));
    if (!problem.isEmpty())
        return problem;
    SceneSnapshot::waitForFrames(*window, 1);
    return QString();
}

} // namespace WindowShots

#include "window_shots.moc"
