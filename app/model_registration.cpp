#include "model_registration.h"

#include "export_folder.h"
#include "file_names.h"
#include "file_replacement.h"
#include "info_manager.h"
#include "model_directory.h"
#include "motion_manager.h"

#include <QFileInfo>

namespace Vantor {

bool registerModel(ModelDirectory& modelDirectory, MotionManager& motionManager, InfoManager& infoManager,
                   const RegistrationTarget& target, RegistrationScope scope, const LogFunction& log)
{
    if (!isUsableModelName(target.modelName)) {
        log(QStringLiteral("error"), unusableModelNameMessage());
        return false;
    }
    const QString problem = exportFolderProblem(target.exportFolder, target.facerigModelFolder);
    if (!problem.isEmpty()) {
        log(QStringLiteral("error"), problem);
        return false;
    }

    if (QFileInfo(target.exportFolder).isDir())
        removeReplacementLeftovers(target.exportFolder);
    modelDirectory.saveDir(target.exportFolder);
    motionManager.saveMotion(target.exportFolder);
    if (scope == RegistrationScope::FilesOnly)
        return true;
    motionManager.writeSettingFile(target.exportFolder, target.modelName);
    infoManager.saveIcon(target.exportFolder, target.modelName);
    infoManager.writeSettingFile(target.exportFolder, target.modelName);
    return true;
}

void ModelRegistration::registerModel(ModelDirectory* modelDirectory, MotionManager* motionManager,
                                      InfoManager* infoManager, const QString& exportFolder,
                                      const QString& modelName, const QString& facerigModelFolder,
                                      bool applySettings)
{
    if (!modelDirectory || !motionManager || !infoManager)
        return;
    Vantor::registerModel(*modelDirectory, *motionManager, *infoManager,
                          RegistrationTarget{exportFolder, modelName, facerigModelFolder},
                          applySettings ? RegistrationScope::Everything : RegistrationScope::FilesOnly,
                          [this](const QString& category, const QString& text) { emit printLog(category, text); });
}

bool ModelRegistration::replacesEarlierRegistration(const QString& exportFolder, const QString& modelFolder,
                                                    const QString& facerigModelFolder) const
{
    return exportFolderProblem(exportFolder, facerigModelFolder).isEmpty()
           && holdsEarlierRegistration(exportFolder, modelFolder);
}

} // namespace Vantor
