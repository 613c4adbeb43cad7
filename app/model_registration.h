#pragma once

#include "log_function.h"

#include <QObject>
#include <QString>

class InfoManager;
class ModelDirectory;
class MotionManager;

namespace Vantor {

enum class RegistrationScope {
    Everything, // model folder, motions, both command files and the icon
    FilesOnly,  // model folder and motions; files copied from the model folder stay as they were
};

// Where a registration goes: the export folder, the model name that names its files,
// and FaceRig's model folder (empty or "." while FaceRig is not known).
struct RegistrationTarget
{
    QString exportFolder;
    QString modelName;
    QString facerigModelFolder;
};

// How a registration ended: whether every step succeeded, and the one line that
// says so (the export folder on success, the first error on failure).
struct RegistrationOutcome
{
    bool succeeded = false;
    QString message;
};

// Registers the opened model into the export folder: removes what killed earlier writes
// left there, copies the model folder and the assigned motions, then writes
// cc_<model>.cfg, the icon and cc_names_<model>.cfg. A model name that cannot name
// files, or an export folder that is not for this model, is refused through `log`
// before anything is written. The steps report through their objects' printLog; the
// first error any of them reports ends the registration there, so that nothing is
// written on top of a failed copy. The outcome is returned, not logged.
RegistrationOutcome registerModel(ModelDirectory& modelDirectory, MotionManager& motionManager,
                                  InfoManager& infoManager, const RegistrationTarget& target, RegistrationScope scope,
                                  const LogFunction& log);

// The registration as the main window calls it (a context property of the QML engine).
class ModelRegistration : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // `applySettings` false keeps the command files and icon copied from the model folder.
    // Returns whether the registration succeeded; `finished` tells the same with its line.
    Q_INVOKABLE bool registerModel(ModelDirectory* modelDirectory, MotionManager* motionManager,
                                   InfoManager* infoManager, const QString& exportFolder, const QString& modelName,
                                   const QString& facerigModelFolder, bool applySettings);
    // Whether registering into `exportFolder` would replace an earlier registration
    // there, for a registration that may go ahead at all.
    Q_INVOKABLE bool replacesEarlierRegistration(const QString& exportFolder, const QString& modelFolder,
                                                 const QString& facerigModelFolder) const;

signals:
    void printLog(QString category, QString text);
    void finished(bool succeeded, QString exportFolder, QString message);
};

} // namespace Vantor
