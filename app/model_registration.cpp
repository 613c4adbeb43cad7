/*
 * Runs a registration as a list of steps over three objects whose trouble is known only from their
 * printLog signals. FirstErrorWatch listens to those signals while the steps run and turns the
 * first error into a flag, which the loop tests after each step. The QObject wrapper at the end
 * adds the null checks for QML, passes refusals on to its own printLog and emits the outcome.
 */
#include "model_registration.h"

#include "export_folder.h"
#include "file_names.h"
#include "file_replacement.h"
#include "info_manager.h"
#include "model_directory.h"
#include "motion_manager.h"

#include <QFileInfo>
#include <QVector>

#include <functional>

namespace Vantor {
namespace {

// Keeps the first error that the registration's objects report while it lives.
class FirstErrorWatch
{
public:
    FirstErrorWatch(ModelDirectory& modelDirectory, MotionManager& motionManager, InfoManager& infoManager)
    {
        watch(modelDirectory);
        watch(motionManager);
        watch(infoManager);
    }
    // The connections have no receiver object that would end them, and their lambdas hold `this`.
    // Left in place, they would call note() on a destroyed watch at the next message.
    ~FirstErrorWatch()
    {
        for (const QMetaObject::Connection& connection : qAsConst(m_connections))
            QObject::disconnect(connection);
    }
    // A copy's destructor would cut the connections of the original, whose lambdas point at the
    // original only.
    FirstErrorWatch(const FirstErrorWatch&) = delete;
    FirstErrorWatch& operator=(const FirstErrorWatch&) = delete;

    void note(const QString& category, const QString& text)
    {
        // Other categories pass, so a "warn" about a left-out motion does not stop the
        // registration. The flag is separate from the text so that an error with an empty text
        // still counts.
        if (category == QLatin1String("error") && !m_failed) {
            m_failed = true;
            m_firstError = text;
        }
    }
    bool failed() const { return m_failed; }
    const QString& firstError() const { return m_firstError; }

private:
    template <typename Reporter>
    void watch(Reporter& reporter)
    {
        // Without a receiver object the lambda runs inside the emitting call, so the flag is
        // already set when the step returns.
        m_connections.append(
            QObject::connect(&reporter, &Reporter::printLog,
                             [this](const QString& category, const QString& text) { note(category, text); }));
    }

    QVector<QMetaObject::Connection> m_connections;
    bool m_failed = false;
    QString m_firstError;
};

RegistrationOutcome failure(const QString& reason)
{
    return {false, QStringLiteral("モデルを登録できませんでした。") + reason};
}

} // namespace

RegistrationOutcome registerModel(ModelDirectory& modelDirectory, MotionManager& motionManager,
                                  InfoManager& infoManager, const RegistrationTarget& target, RegistrationScope scope,
                                  const LogFunction& log)
{
    if (!isUsableModelName(target.modelName)) {
        log(QStringLiteral("error"), unusableModelNameMessage());
        return failure(unusableModelNameMessage());
    }
    const QString problem = exportFolderProblem(target.exportFolder, target.facerigModelFolder);
    if (!problem.isEmpty()) {
        log(QStringLiteral("error"), problem);
        return failure(problem);
    }

    FirstErrorWatch errors(modelDirectory, motionManager, infoManager);
    // The model folder is copied first, so that the assigned motions and the generated files land
    // on top of what came with it.
    QVector<std::function<void()>> steps{
        [&] {
            if (QFileInfo(target.exportFolder).isDir())
                removeReplacementLeftovers(target.exportFolder);
            modelDirectory.saveDir(target.exportFolder);
        },
        [&] { motionManager.saveMotion(target.exportFolder); },
    };
    if (scope == RegistrationScope::Everything) {
        steps.append([&] { motionManager.writeSettingFile(target.exportFolder, target.modelName); });
        steps.append([&] { infoManager.saveIcon(target.exportFolder, target.modelName); });
        steps.append([&] { infoManager.writeSettingFile(target.exportFolder, target.modelName); });
    }
    for (const std::function<void()>& step : qAsConst(steps)) {
        // A step runs to its own end even after an error: saveMotion still tries the remaining
        // motions, but the outcome carries only the first message.
        step();
        if (errors.failed())
            return failure(errors.firstError());
    }
    return {true, target.exportFolder + QStringLiteral("にモデルを登録しました。")};
}

bool ModelRegistration::registerModel(ModelDirectory* modelDirectory, MotionManager* motionManager,
                                      InfoManager* infoManager, const QString& exportFolder, const QString& modelName,
                                      const QString& facerigModelFolder, bool applySettings)
{
    // A missing object is the one failure that emits no `finished`; the caller sees just the
    // return value.
    if (!modelDirectory || !motionManager || !infoManager)
        return false;
    // The qualification is needed, since the plain name would find this member function.
    const RegistrationOutcome outcome = Vantor::registerModel(
        *modelDirectory, *motionManager, *infoManager, RegistrationTarget{exportFolder, modelName, facerigModelFolder},
        applySettings ? RegistrationScope::Everything : RegistrationScope::FilesOnly,
        [this](const QString& category, const QString& text) { emit printLog(category, text); });
    emit finished(outcome.succeeded, exportFolder, outcome.message);
    return outcome.succeeded;
}

bool ModelRegistration::replacesEarlierRegistration(const QString& exportFolder, const QString& modelFolder,
                                                    const QString& facerigModelFolder) const
{
    return exportFolderProblem(exportFolder, facerigModelFolder).isEmpty()
           && holdsEarlierRegistration(exportFolder, modelFolder);
}

} // namespace Vantor
