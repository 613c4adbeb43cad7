/*
 * Holds two hotkey lists and two camera records, the default and the current one, and converts
 * them to and from the command lines of the model's config file. Loading takes two calls on the
 * same file: readSettingFile logs its lines and sets the camera, and restoreHotkeys fills the
 * lists, relying on the first to have reported an unusable name. Saving drops records that do not
 * fit a command line, builds the whole text in memory and passes it on only when its numbers are
 * finite. Problems are not returned but emitted through printLog.
 */
#include "motion_manager.h"

#include "app_log.h"
#include "command_file.h"
#include "file_copy.h"
#include "file_names.h"
#include "hotkey_restore.h"
#include "text_file.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

using Vantor::actionCommand;
using Vantor::cameraCommand;
using Vantor::HotkeyMotion;
using Vantor::HotkeyParameter;
using Vantor::toggleCommand;

// The records whose `field` fits a command line; `reportLeftOut` hears of each other one.
template <typename Record, typename Report>
QList<Record> recordsFittingCommandLine(const QList<Record>& records, QString Record::*field,
                                        const Report& reportLeftOut)
{
    QList<Record> fitting;
    for (const Record& record : records) {
        // The member pointer lets one loop check motion names and parameter ids alike. The order
        // of the list is kept.
        if (Vantor::fitsCommandLine(record.*field))
            fitting.append(record);
        else
            reportLeftOut(record.*field);
    }
    return fitting;
}

bool differs(float a, float b)
{
    return !(a == b); // a NaN always differs
}

QString number(float value)
{
    return Vantor::formatCommandNumber(double(value));
}

} // namespace

MotionManager::MotionManager(QObject* parent)
    : QObject(parent)
{
}

bool MotionManager::isExistMotion()
{
    return !m_motions.isEmpty();
}

int MotionManager::countMotions()
{
    return m_motions.size();
}

int MotionManager::getMotionIndex(int num)
{
    // `num` is a position in the list, not a key. The range test comes before the indexing, and -1
    // stands for a position outside the list.
    return num >= 0 && num < m_motions.size() ? m_motions[num].index : -1;
}

int MotionManager::getMotionKey(int num)
{
    return num >= 0 && num < m_motions.size() ? m_motions[num].key : -1;
}

bool MotionManager::isExistParameter()
{
    return !m_parameters.isEmpty();
}

bool MotionManager::checkEffectivePath(QString path)
{
    // Only the file name up to its first dot is tested, "wave" for "wave.motion3.json"; the
    // folders above it may hold other characters.
    if (Vantor::isLatin1Text(QFileInfo(path).baseName()))
        return true;
    emit printLog(QStringLiteral("error"), QStringLiteral("モーション名に日本語が含まれているため読み込めません。"));
    return false;
}

void MotionManager::setMotion(QString path, int index, int key)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        emit printLog(QStringLiteral("error"), QStringLiteral("ファイルが存在しません。"));
        return;
    }
    if (!Vantor::isMotionKey(key)) {
        emit printLog(QStringLiteral("error"), QStringLiteral("モーションのkeyが不正な値です"));
        return;
    }

    // "/m/wave.motion3.json" is kept as folder "/m" and name "wave". saveMotion appends
    // ".motion3.json" again to find the file, so the path given here must have that ending.
    const HotkeyMotion motion{file.absolutePath(), file.baseName(), index, key};
    // A name that is already in the list only warns, once for each record that has it, and the
    // assignment goes ahead. As the check runs before assignKey, giving a motion again to the key
    // it already has warns too.
    for (const HotkeyMotion& other : qAsConst(m_motions)) {
        if (other.name == motion.name) {
            emit printLog(QStringLiteral("warn"), motion.name + QStringLiteral(".motion3.jsonは既に")
                                                      + Vantor::motionKeyName(other.key)
                                                      + QStringLiteral("キーに登録されています。"));
        }
    }
    Vantor::assignKey(m_motions, motion);
}

void MotionManager::removeMotion(int key)
{
    if (!Vantor::isMotionKey(key))
        emit printLog(QStringLiteral("error"), QStringLiteral("モーションのkeyが不正な値です"));
    if (m_motions.isEmpty()) {
        emit printLog(QStringLiteral("error"), QStringLiteral("モーションが登録されていません。"));
        return;
    }
    const int found = Vantor::lastIndexOfKey(m_motions, key);
    // A key with nothing on it is passed over silently, whereas an empty list was reported above.
    if (found < 0)
        return;
    // The message is built before removeAt, because it takes the motion's name from the record
    // about to go.
    emit printLog(QStringLiteral("info"), Vantor::motionKeyName(key) + QStringLiteral("キーの") + m_motions[found].name
                                              + QStringLiteral(".motion3.jsonの登録を解除しました。"));
    m_motions.removeAt(found);
}

void MotionManager::clearMotion()
{
    m_motions.clear();
}

void MotionManager::saveMotion(QString path)
{
    // Without motions no folder is made and no error is raised, so a registration goes on to its
    // next step.
    if (m_motions.isEmpty())
        return;
    const QString motionsFolder = path + QStringLiteral("/motions");
    // mkdir makes one level at a time and also returns false for a folder that already exists. Its
    // results are therefore ignored, and the test below decides whether the folder is there. The
    // parent of `path` must exist.
    QDir().mkdir(path);
    QDir().mkdir(motionsFolder);
    // A link standing there would take the copies out of the export folder.
    if (!QFileInfo(motionsFolder).isDir() || QFileInfo(motionsFolder).isSymLink()) {
        qCDebug(Vantor::appLog).noquote() << QStringLiteral("コピー先のディレクトリ生成に失敗しました");
        emit printLog(QStringLiteral("error"),
                      QStringLiteral("コピー先のフォルダを作成できませんでした。") + motionsFolder);
        return;
    }
    for (const HotkeyMotion& motion : qAsConst(m_motions)) {
        const QString fileName = motion.name + QStringLiteral(".motion3.json");
        const QString destination = motionsFolder + QLatin1Char('/') + fileName;
        QString error;
        // A failed copy does not end the loop, so every motion that cannot be copied gets its own
        // message.
        if (!Vantor::copyFileReplacing(motion.folder + QLatin1Char('/') + fileName, destination, &error)) {
            emit printLog(QStringLiteral("error"), QStringLiteral("ファイルのコピーに失敗しました。") + destination
                                                       + QStringLiteral(" (") + error + QLatin1Char(')'));
        }
    }
}

void MotionManager::setParameter(QString id, float off, float on, int key)
{
    if (!Vantor::isToggleKey(key)) {
        emit printLog(QStringLiteral("error"), QStringLiteral("パラメータのkeyが不正な値です"));
        return;
    }
    Vantor::assignKey(m_parameters, HotkeyParameter{id, off, on, key});
}

void MotionManager::removeParameter(int key)
{
    if (!Vantor::isToggleKey(key)) {
        emit printLog(QStringLiteral("error"), QStringLiteral("パラメータのkeyが不正な値です"));
        return;
    }
    if (m_parameters.isEmpty()) {
        emit printLog(QStringLiteral("error"), QStringLiteral("パラメータが登録されていません"));
        return;
    }
    const int found = Vantor::lastIndexOfKey(m_parameters, key);
    if (found < 0)
        return;
    emit printLog(QStringLiteral("info"), m_parameters[found].id + QStringLiteral("の") + Vantor::toggleKeyName(key)
                                              + QStringLiteral("キー登録を削除しました。"));
    m_parameters.removeAt(found);
}

void MotionManager::clearParameter()
{
    m_parameters.clear();
}

void MotionManager::setDefaultPosition(float x, float y)
{
    // Default and current value move together, so that a new default alone does not make
    // cameraMoved() true.
    m_defaultCamera.x = m_camera.x = x;
    m_defaultCamera.y = m_camera.y = y;
}

void MotionManager::setDefaultZoomScale(float z)
{
    m_defaultCamera.zoom = m_camera.zoom = z;
}

float MotionManager::getDefaultPositionX()
{
    return m_defaultCamera.x;
}

float MotionManager::getDefaultPositionY()
{
    return m_defaultCamera.y;
}

float MotionManager::getDefaultZoomScale()
{
    return m_defaultCamera.zoom;
}

void MotionManager::setPosition(float x, float y)
{
    // The default stays behind on purpose: the distance between the two records is how
    // cameraMoved() knows that the user has changed the view.
    m_camera.x = x;
    m_camera.y = y;
}

void MotionManager::setZoomScale(float z)
{
    m_camera.zoom = z;
}

void MotionManager::setCamera(const Camera& camera)
{
    m_defaultCamera = camera;
    m_camera = camera;
}

void MotionManager::readSettingFile(QString path, QString name)
{
    // This comes before the checks, so that the defaults of the model read earlier do not linger
    // when the name is unusable or there is no file.
    m_defaultCamera = Camera{};
    if (!Vantor::isUsableModelName(name)) {
        emit printLog(QStringLiteral("error"), Vantor::unreadableModelNameMessage());
        return;
    }
    const QString filePath = Vantor::configFilePath(path, name);
    // A model without a config file is an ordinary case and is not reported.
    if (!QFileInfo::exists(filePath))
        return;

    // The file is read once and walked three times, so the log shows motions, then toggles, then
    // the camera, whatever their order in the file.
    const QStringList lines = Vantor::readTextLines(filePath);
    const auto tokensOf = [](const QString& line) { return line.split(QLatin1Char(' ')); };

    for (const QString& line : lines) {
        const QStringList tokens = tokensOf(line);
        // A motion line has at least four tokens: command, model, quoted name and key. A space in
        // the motion name only adds tokens in the middle, so the key is taken from the end.
        if (!line.startsWith(actionCommand + QLatin1Char(' ') + name) || tokens.size() <= 3)
            continue;
        emit printLog(
            QStringLiteral("info"),
            QStringLiteral("%1 -> %2").arg(Vantor::apostropheQuoted(line), QString::number(tokens.last().toInt())));
    }
    for (const QString& line : lines) {
        const QStringList tokens = tokensOf(line);
        // At least six tokens are needed: command, model, quoted id, off, on and key. The numbers
        // are counted from the end because the id may hold spaces: with model m, id 'A B' and the
        // values 0 1 5 there are seven tokens, and off, on and key are tokens 4, 5 and 6, counted
        // from 0.
        if (!line.startsWith(toggleCommand + QLatin1Char(' ') + name) || tokens.size() <= 5)
            continue;
        const float off = tokens[tokens.size() - 3].toFloat();
        const float on = tokens[tokens.size() - 2].toFloat();
        emit printLog(QStringLiteral("info"), QStringLiteral("%1 (%2-%3) -> %4")
                                                  .arg(Vantor::apostropheQuoted(line), number(off), number(on),
                                                       QString::number(tokens.last().toInt())));
    }
    for (const QString& line : lines) {
        const QStringList tokens = tokensOf(line);
        if (!line.startsWith(cameraCommand + QLatin1Char(' ') + name) || tokens.size() <= 4)
            continue;
        // Here the numbers follow the model name directly, so they are counted from the front.
        // Text that is not a number becomes 0, as toFloat gives for a failed conversion.
        const Camera camera{tokens[2].toFloat(), tokens[3].toFloat(), tokens[4].toFloat()};
        emit printLog(
            QStringLiteral("info"),
            QStringLiteral("position: %1 %2 %3").arg(number(camera.x), number(camera.y), number(camera.zoom)));
        // With several camera lines the last one wins. Setting both records means that a camera
        // just read does not count as moved.
        setCamera(camera);
    }
}

bool MotionManager::cameraMoved() const
{
    // The comparison is exact, without a tolerance. As a NaN counts as moved, it brings a camera
    // line into the content, and writeSettingFile then reports it instead of finding nothing to
    // write.
    return differs(m_camera.x, m_defaultCamera.x) || differs(m_camera.y, m_defaultCamera.y)
           || differs(m_camera.zoom, m_defaultCamera.zoom);
}

QString MotionManager::settingFileContent(const QString& modelName, const QList<HotkeyMotion>& motions,
                                          const QList<HotkeyParameter>& parameters) const
{
    QString content;
    if (!motions.isEmpty()) {
        content += QLatin1Char('\n');
        for (const HotkeyMotion& motion : motions) {
            // All strings go into one arg() call, which fills the places in a single pass. With
            // chained calls, a motion name containing "%1" could itself be filled in.
            content += QStringLiteral("%1 %2 '%3' %4\n")
                           .arg(actionCommand, modelName, motion.name, QString::number(motion.key));
        }
    }
    if (!parameters.isEmpty()) {
        content += QLatin1Char('\n');
        for (const HotkeyParameter& parameter : parameters) {
            content += QStringLiteral("%1 %2 '%3' %4 %5 %6\n")
                           .arg(toggleCommand, modelName, parameter.id, number(parameter.off), number(parameter.on),
                                QString::number(parameter.key));
        }
    }
    // The camera line accompanies any hotkey line, or stands alone once the view was changed. A
    // model with no hotkeys and an untouched camera gives an empty text. If only the zoom goes
    // from 1 to 1.2, the text is a blank line and the camera line.
    if (!content.isEmpty() || cameraMoved()) {
        content += QLatin1Char('\n');
        content += QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(cameraCommand, modelName, number(m_camera.x), number(m_camera.y), number(m_camera.zoom));
    }
    return content;
}

void MotionManager::writeSettingFile(QString path, QString modelName)
{
    if (!Vantor::isUsableModelName(modelName)) {
        emit printLog(QStringLiteral("error"), Vantor::unusableModelNameMessage());
        return;
    }
    // The outer call fixes the sentence and returns the function that receives each name. `text`
    // is captured by value because that inner function is used after the outer call has ended.
    const auto warnLeftOut = [this](const QString& text) {
        return [this, text](const QString& name) {
            emit printLog(QStringLiteral("warn"), text + Vantor::printableText(name));
        };
    };
    // A motion left out here has still been copied by saveMotion; only its key line is missing
    // from the file.
    const QList<HotkeyMotion> motions = recordsFittingCommandLine(
        m_motions, &HotkeyMotion::name,
        warnLeftOut(QStringLiteral("モーション名に使えない文字が含まれているため設定ファイルに書き出しません。")));
    const QList<HotkeyParameter> parameters = recordsFittingCommandLine(
        m_parameters, &HotkeyParameter::id,
        warnLeftOut(QStringLiteral("パラメータIDに使えない文字が含まれているため設定ファイルに書き出しません。")));
    const QString content = settingFileContent(modelName, motions, parameters);
    // FaceRig cannot read "nan" or "inf"; a file with them would be a broken setting.
    const bool allFinite = std::isfinite(m_camera.x) && std::isfinite(m_camera.y) && std::isfinite(m_camera.zoom)
                           && std::all_of(parameters.cbegin(), parameters.cend(), [](const HotkeyParameter& p) {
                                  return std::isfinite(p.off) && std::isfinite(p.on);
                              });
    // The check covers the filtered toggles only, so a NaN in one that was left out does not block
    // the file. An infinite camera equal to its default leaves the content empty when there are no
    // hotkeys, and then there is nothing to refuse.
    if (!content.isEmpty() && !allFinite) {
        emit printLog(
            QStringLiteral("error"),
            QStringLiteral("カメラまたはパラメータの値が数値ではないため設定ファイルを書き出しませんでした。"));
        return;
    }
    // An empty content is handed over as well, so what becomes of an existing file is left to
    // writeCommandFile.
    Vantor::writeCommandFile(Vantor::configFilePath(path, modelName), content,
                             [this](const QString& category, const QString& text) { emit printLog(category, text); });
}

int MotionManager::countParameters()
{
    return m_parameters.size();
}

QString MotionManager::getParameterId(int num)
{
    return num >= 0 && num < m_parameters.size() ? m_parameters[num].id : QString();
}

float MotionManager::getParameterOff(int num)
{
    // 0.0 is also a possible real value, so a caller has to bound `num` by countParameters() and
    // cannot recognise a bad position from the result.
    return num >= 0 && num < m_parameters.size() ? m_parameters[num].off : 0.0f;
}

float MotionManager::getParameterOn(int num)
{
    return num >= 0 && num < m_parameters.size() ? m_parameters[num].on : 0.0f;
}

int MotionManager::getParameterKey(int num)
{
    return num >= 0 && num < m_parameters.size() ? m_parameters[num].key : -1;
}

void MotionManager::restoreHotkeys(QString path, QString name, QStringList motionPaths, QStringList parameterIds)
{
    if (!Vantor::isUsableModelName(name))
        return; // readSettingFile has reported it
    const QString filePath = Vantor::configFilePath(path, name);
    if (!QFileInfo::exists(filePath))
        return;
    const Vantor::RestoredHotkeys restored =
        Vantor::restoreHotkeys(Vantor::readTextLines(filePath), name, motionPaths, parameterIds,
                               [this](const QString& category, const QString& text) { emit printLog(category, text); });
    if (!restored.fromFile)
        return;
    // The lists are replaced as a pair, even if one of the restored ones is empty. The camera is
    // left alone, as readSettingFile sets it.
    m_motions = restored.motions;
    m_parameters = restored.parameters;
}
