#pragma once

#include "log_function.h"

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

// Where a registration goes: the export folder, the model name that names its files,
// and FaceRig's model folder (empty or "." while FaceRig is not known).
struct RegistrationTarget
{
    QString exportFolder;
    QString modelName;
    QString facerigModelFolder;
};

// Registers the opened model into the export folder: removes what killed earlier writes
// left there, copies the model folder and the assigned motions, then writes
// cc_<model>.cfg, the icon and cc_names_<model>.cfg. A model name that cannot name
// files, or an export folder that is not for this model, is refused through `log`
// before anything is written; returns whether the registration ran.
bool registerModel(ModelDirectory& modelDirectory, MotionManager& motionManager, InfoManager& infoManager,
                   const RegistrationTarget& target, RegistrationScope scope, const LogFunction& log);

// The registration as the main window calls it (a context property of the QML engine).
class ModelRegistration : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // `applySettings` false keeps the command files and icon copied from the model folder.
    Q_INVOKABLE void registerModel(ModelDirectory* modelDirectory, MotionManager* motionManager,
                                   InfoManager* infoManager, const QString& exportFolder,
                                   const QString& modelName, const QString& facerigModelFolder,
                                   bool applySettings);
    // Whether registering into `exportFolder` would replace an earlier registration
    // there, for a registration that may go ahead at all.
    Q_INVOKABLE bool replacesEarlierRegistration(const QString& exportFolder, const QString& modelFolder,
                                                 const QString& facerigModelFolder) const;

signals:
    void printLog(QString category, QString text);
};

} // namespace Vantor
