#pragma once

#include <QString>

#include <memory>
#include <optional>

class QApplication;
class QGuiApplication;
class QQmlApplicationEngine;
class QQmlContext;
class QUrl;

namespace Vantor {

class ModelRegistration;

// Identity shared by the settings store and the QML modules.
inline const QString organizationName = QStringLiteral("Pelora");
inline const QString applicationName = QStringLiteral("Vantor");
inline const QString applicationModule = QStringLiteral("jp.pelora.vantor");
inline const QString developerModule = applicationModule + QStringLiteral(".develop");

// Registers the QML documents and pictures, which live in a static library.
void initialiseResources();

// Sets the organization, the application name and its version; needs no application object.
void setupProgramNames();
// Sets the names, INI settings, the desktop entry's name and the window icon.
void setupApplicationIdentity(QGuiApplication& app);
// The classes QML creates by type name stand outside this namespace: a QObject's
// meta-object class name carries its namespace, and theirs must be the QML type name.
// Everything else of the application layer is in Vantor.
void registerApplicationTypes();
// Registers the model, item and scene types of the developer module.
void registerDeveloperTypes();

// The user manual shipped with the program, and its about section.
QUrl manualUrl();
QUrl manualAboutUrl();

// What the main window finds in its context: the registration sequence, the manual,
// the checked pictures for its views and the model to open at start (empty for none).
void setWindowContext(QQmlContext& context, ModelRegistration& registration,
                      const QString& startupModelPath = QString());

// Answers --help, --version and a wrong command line before anything needs a display:
// the exit status when the program has answered, nothing when it goes on to its window.
std::optional<int> answerBeforeDisplay(int& argc, char** argv);

// The program: start-up in the constructor, the event loop in exec(). The engine is
// destroyed before the application object. A command line it cannot follow leaves it
// without a window; exec() then returns at once with its exit status.
class Application
{
public:
    Application(int& argc, char** argv);
    ~Application();

    int exec();

private:
    // Widgets, so that the QML file dialogs are the platform's own or Qt's widget dialog.
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<ModelRegistration> m_registration;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::optional<int> m_exitWithoutWindow;
};

} // namespace Vantor
