/*
 * Starts the program, runs its event loop and takes it down again. The free functions cover the
 * parts of the start, largely through Qt's process-wide state: names, settings format and
 * registered QML types. The Application constructor runs them in a fixed order that ends with
 * loading main.qml. The command line is read in answerBeforeDisplay under a short-lived
 * QCoreApplication and again in the constructor, after QApplication has removed its own options;
 * either reading can yield an exit status in place of a window.
 */
#include "application.h"

#include "checked_picture_provider.h"
#include "command_line.h"
#include "facerig_directory.h"
#include "info_manager.h"
#include "manual_location.h"
#include "model_directory.h"
#include "model_problem_relay.h"
#include "model_registration.h"
#include "motion_manager.h"
#include "session_messages.h"
#include "window_geometry.h"
#include "tarvik/qml/pelora_items.h"
#include "tarvik/qml/pelora_model.h"
#include "tarvik/qml_scene/pelora_scene.h"
#include "tarvik/qt/pelora_statistics.h"
#include "tarvik/qt3d/render_loop.h"
#include "tarvik/qt3d/render_quality.h"
#include "tarvik/qt3d/surface_format.h"

#include <Qt3DCore/QEntity>

#include <QApplication>
#include <QDir>
#include <QUrl>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSettings>

// Q_INIT_RESOURCE declares a global function, so it cannot stand inside a namespace.
static void initialiseQmlResources()
{
    Q_INIT_RESOURCE(vantor_qml);
}

namespace Vantor {

// Must run before anything opens a ":/" or "qrc:" path from these resources: the linker may drop a
// static library's own resource initialiser, so nothing else is sure to register them.
void initialiseResources()
{
    initialiseQmlResources();
}

// Only static properties are set, so the values outlast the temporary application object of
// answerBeforeDisplay and may be set again later. They must be in place before readCommandLine,
// whose version text is built from them.
void setupProgramNames()
{
    QCoreApplication::setOrganizationName(organizationName);
    QCoreApplication::setOrganizationDomain(applicationModule);
    QCoreApplication::setApplicationName(applicationName);
    // VANTOR_VERSION is the project's version, defined once in the build.
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTOR_VERSION));
}

void setupApplicationIdentity(QGuiApplication& app)
{
    setupProgramNames();
    // Affects only QSettings objects constructed later without an explicit format, so this comes
    // before the render quality is read and before QML creates a FacerigDirectory.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // The desktop matches the window to the entry of this name.
    QGuiApplication::setDesktopFileName(applicationModule);
    app.setWindowIcon(QIcon(QStringLiteral(":/resources/vantorne.ico")));
}

void registerApplicationTypes()
{
    // The named array keeps the bytes behind constData() alive for all the registrations below.
    const QByteArray uri = applicationModule.toUtf8();
    qmlRegisterType<FacerigDirectory>(uri.constData(), 0, 1, "FacerigDirectory");
    qmlRegisterType<ModelDirectory>(uri.constData(), 0, 1, "ModelDirectory");
    qmlRegisterType<MotionManager>(uri.constData(), 0, 1, "MotionManager");
    qmlRegisterType<InfoManager>(uri.constData(), 0, 1, "InfoManager");
    qmlRegisterType<WindowGeometry>(uri.constData(), 0, 1, "WindowGeometry");
    qmlRegisterType<SessionMessages>(uri.constData(), 0, 1, "SessionMessages");
    qmlRegisterType<ModelProblemRelay>(uri.constData(), 0, 1, "ModelProblemRelay");
}

void registerDeveloperTypes()
{
    using namespace Pelora::Tarvik::Framework::Qml;
    const QByteArray uri = developerModule.toUtf8();
    qmlRegisterType<PeloraInfo>(uri.constData(), 0, 3, "PeloraInfo");
    qmlRegisterType<PeloraModel>(uri.constData(), 0, 3, "PeloraModel");
    qmlRegisterType<PeloraParameter>(uri.constData(), 0, 3, "PeloraParameter");
    qmlRegisterType<PeloraPart>(uri.constData(), 0, 3, "PeloraPart");
    qmlRegisterType<PeloraDrawable>(uri.constData(), 0, 3, "PeloraDrawable");
    qmlRegisterType<PeloraMotion>(uri.constData(), 0, 3, "PeloraMotion");
    qmlRegisterType<PeloraExpression>(uri.constData(), 0, 3, "PeloraExpression");
    qmlRegisterType<PeloraScene>(uri.constData(), 0, 3, "PeloraScene");
    // The 3D view takes the scene's root entity through this property type.
    qRegisterMetaType<Qt3DCore::QEntity*>();
    // The scene's lists reach QML as arrays of their items.
    qRegisterMetaType<QList<PeloraParameter*>>();
    qRegisterMetaType<QList<PeloraPart*>>();
    qRegisterMetaType<QList<PeloraMotion*>>();
    qRegisterMetaType<QList<PeloraExpression*>>();
}

QUrl manualUrl()
{
    return QUrl::fromLocalFile(manualIndexFile(QCoreApplication::applicationDirPath()));
}

QUrl manualAboutUrl()
{
    QUrl url = manualUrl();
    // Set as a fragment because fromLocalFile would encode a "#" in the path as %23.
    url.setFragment(QStringLiteral("about"));
    return url;
}

void setWindowContext(QQmlContext& context, ModelRegistration& registration, const QString& startupModelPath)
{
    // The context stores a bare pointer and takes no ownership, so the registration must outlive
    // the engine.
    context.setContextProperty(QStringLiteral("registration"), &registration);
    context.setContextProperty(QStringLiteral("manualUrl"), manualUrl());
    context.setContextProperty(QStringLiteral("manualAboutUrl"), manualAboutUrl());
    context.setContextProperty(QStringLiteral("startupModelPath"), startupModelPath);
    addCheckedPictureProvider(*context.engine());
}

std::optional<int> answerBeforeDisplay(int& argc, char** argv)
{
    // Destroyed on return, which leaves room for the QApplication, since only one application
    // object may exist at a time. For example, "vantor -style fusion" is refused here as an
    // unknown option, but "style" is one of Qt's names, so the caller gets nothing and goes on;
    // two model files without any Qt option give status 2 at once.
    const QCoreApplication withoutDisplay(argc, argv);
    setupProgramNames();
    const QStringList arguments = QCoreApplication::arguments();
    const CommandLine commandLine = readCommandLine(arguments, QDir::currentPath());
    // What Qt's own options make of the rest is known only once the GUI application
    // has taken them off; the line is read again then.
    if (commandLine.request == CommandLine::Request::Refuse && mayHoldQtOptions(arguments))
        return std::nullopt;
    return answerWithoutWindow(commandLine);
}

Application::Application(int& argc, char** argv)
{
    initialiseResources();
    Pelora::Tarvik::Framework::Qt3D::setupSurfaceFormat();
    Pelora::Tarvik::Framework::Qt3D::setupRenderLoop();
    m_app = std::make_unique<QApplication>(argc, argv);
    setupApplicationIdentity(*m_app);
    // QApplication has removed the options it knows from argc and argv, so what is refused now is
    // refused for good.
    const CommandLine commandLine = readCommandLine(QCoreApplication::arguments(), QDir::currentPath());
    m_exitWithoutWindow = answerWithoutWindow(commandLine);
    // Tests whether a status is present, not its value: the 0 after --help also stops here, with
    // the registration and the engine left null.
    if (m_exitWithoutWindow)
        return;
    // Relies on the names and the INI format set above; a missing key gives an empty string.
    Pelora::Tarvik::Framework::Qt3D::setupRenderQuality(
        QSettings().value(QLatin1String(Pelora::Tarvik::Framework::Qt3D::renderQualityKey)).toString());
    registerApplicationTypes();
    m_registration = std::make_unique<ModelRegistration>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    registerDeveloperTypes();
    // The types and context properties have to stand before load(), which resolves imports and
    // evaluates the first bindings.
    setWindowContext(*m_engine->rootContext(), *m_registration, commandLine.modelPath);
    m_engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
}

Application::~Application()
{
    // The engine goes first because its QML objects may still use the registration, and the
    // application object goes last. After a start without a window the first two are null and
    // their resets do nothing.
    m_engine.reset();
    m_registration.reset();
    m_app.reset();
}

int Application::exec()
{
    if (m_exitWithoutWindow)
        return *m_exitWithoutWindow;
    return m_app->exec();
}

} // namespace Vantor
