/*
 * Runs the export steps in a fixed order. The model folder is copied first, so that the motions,
 * command files and icon written afterwards replace the older copies that came with it. The class
 * method is the entry for QML and only checks its pointers and translates the flag.
 */
#include "model_registration.h"

#include "info_manager.h"
#include "model_directory.h"
#include "motion_manager.h"

namespace Vantor {

void registerModel(ModelDirectory& modelDirectory, MotionManager& motionManager, InfoManager& infoManager,
                   const QString& exportFolder, const QString& modelName, RegistrationScope scope)
{
    modelDirectory.saveDir(exportFolder);
    motionManager.saveMotion(exportFolder);
    if (scope == RegistrationScope::FilesOnly)
        return;
    motionManager.writeSettingFile(exportFolder, modelName);
    infoManager.saveIcon(exportFolder, modelName);
    infoManager.writeSettingFile(exportFolder, modelName);
}

void ModelRegistration::registerModel(ModelDirectory* modelDirectory, MotionManager* motionManager,
                                      InfoManager* infoManager, const QString& exportFolder,
                                      const QString& modelName, bool applySettings)
{
    // QML can pass null for an object; nothing is exported then, not even in part.
    if (!modelDirectory || !motionManager || !infoManager)
        return;
    // Needs the namespace prefix, since the plain name would find the member function first.
    Vantor::registerModel(*modelDirectory, *motionManager, *infoManager, exportFolder, modelName,
                          applySettings ? RegistrationScope::Everything : RegistrationScope::FilesOnly);
}

} // namespace Vantor
