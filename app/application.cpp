#include "application.h"

#include "facerig_directory.h"
#include "info_manager.h"
#include "model_directory.h"
#include "model_registration.h"
#include "motion_manager.h"
#include "surface_format.h"

#include <QGuiApplication>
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

void initialiseResources()
{
    initialiseQmlResources();
}

void setupApplicationIdentity(QGuiApplication& app)
{
    QCoreApplication::setOrganizationName(organizationName);
    QCoreApplication::setOrganizationDomain(applicationModule);
    QCoreApplication::setApplicationName(applicationName);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    app.setWindowIcon(QIcon(QStringLiteral(":/resources/vantorne.ico")));
}

void registerApplicationTypes()
{
    const QByteArray uri = applicationModule.toUtf8();
    qmlRegisterType<FacerigDirectory>(uri.constData(), 0, 1, "FacerigDirectory");
    qmlRegisterType<ModelDirectory>(uri.constData(), 0, 1, "ModelDirectory");
    qmlRegisterType<MotionManager>(uri.constData(), 0, 1, "MotionManager");
    qmlRegisterType<InfoManager>(uri.constData(), 0, 1, "InfoManager");
}

Application::Application(int& argc, char** argv)
{
    initialiseResources();
    setupSurfaceFormat();
    m_app = std::make_unique<QGuiApplication>(argc, argv);
    setupApplicationIdentity(*m_app);
    registerApplicationTypes();
    m_registration = std::make_unique<ModelRegistration>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->rootContext()->setContextProperty(QStringLiteral("registration"), m_registration.get());
    m_engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
}

Application::~Application()
{
    m_engine.reset();
    m_registration.reset();
    m_app.reset();
}

int Application::exec()
{
    return m_app->exec();
}

} // namespace Vantor
