#pragma once

#include <QObject>
#include <QString>

class InfoManager;
class ModelDirectory;
class MotionManager;

namespace Vantor {

enum class RegistrationScope {
    Everything,  // model folder, motions, both command files and the icon
    FilesOnly,   // model folder and motions; files copied from the model folder stay as they were
};

// Registers the opened model into `exportFolder`: copies the model folder and the
// assigned motions, then writes cc_<model>.cfg, the icon and cc_names_<model>.cfg.
void registerModel(ModelDirectory& modelDirectory, MotionManager& motionManager, InfoManager& infoManager,
                   const QString& exportFolder, const QString& modelName, RegistrationScope scope);

// The registration as the main window calls it (a context property of the QML engine).
class ModelRegistration : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // `applySettings` false keeps the command files and icon copied from the model folder.
    Q_INVOKABLE void registerModel(ModelDirectory* modelDirectory, MotionManager* motionManager,
                                   InfoManager* infoManager, const QString& exportFolder,
                                   const QString& modelName, bool applySettings);
};

} // namespace Vantor
