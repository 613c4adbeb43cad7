// The file dialogs of PeloraModel: open a model, add a motion to it, remove one.

#include "tarvik/qml/pelora_model.h"

#include "tarvik/framework/failure_warning.h"
#include "tarvik/framework/framework_log.h"
#include "tarvik/model/model.h"
#include "tarvik/qml/file_dialog.h"
#include "tarvik/setting/settings_record.h"

#include <QDir>
#include <QPointer>

namespace Pelora::Tarvik::Framework::Qml {
namespace {

const QString motionCaption = QStringLiteral("Open motion3.json");

// The dialog runs an event loop, in which the model object may be deleted: then
// there is nothing to do with the path.
QString askForFileFor(const PeloraModel& model, const QString& caption, const QString& folder)
{
    const QPointer<const PeloraModel> alive(&model);
    const QString path = askForFileToOpen(caption, folder);
    return alive ? path : QString();
}

} // namespace

void PeloraModel::open()
{
    const QString path = askForFileFor(*this, QStringLiteral("Open model3.json"), QString());
    if (!path.isEmpty())
        setSrc(path);
}

void PeloraModel::openForAddMotion()
{
    if (!hasModelOrWarn())
        return;
    QString folder = QString::fromLocal8Bit(m_internalModel->model().setting()->dir.c_str());
    if (!QDir(folder).exists())
        folder = QDir::currentPath();
    const QString path = askForFileFor(*this, motionCaption, folder);
    if (!path.isEmpty())
        addMotion(path);
}

void PeloraModel::openForRemoveMotion()
{
    if (!hasModelOrWarn())
        return;
    const QString path = askForFileFor(*this, motionCaption, QString());
    if (path.isEmpty())
        return;
    // The motion items are made anew: their positions shift with the removal.
    for (PeloraMotion* item : motions())
        detach(item);
    if (m_internalModel) // the dialog's event loop may have deleted it
        orWarning(frameworkLog(), [&] { m_internalModel->removeMotion(path); });
}

} // namespace Pelora::Tarvik::Framework::Qml
