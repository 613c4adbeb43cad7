#include "info_manager.h"

#include "app_log.h"
#include "command_file.h"
#include "file_copy.h"
#include "file_names.h"
#include "text_file.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

const QString lineBreakMark = QStringLiteral("<br>");

// The text after a value's opening apostrophe up to the line's last one: the quoting
// knows no escape, so an apostrophe inside the value is written as it is.
QString quotedValue(const QString& value)
{
    const int last = value.lastIndexOf(QLatin1Char('\''));
    return last > 0 ? value.mid(1, last - 1) : value.mid(1);
}

// The value after `prefix` on the first line at or after `cursor` that starts with it;
// a value opening with an apostrophe is cut to the quoted text. `cursor` moves just
// past the matching line, or to the end when no line matches.
std::optional<QString> findValue(const QStringList& lines, int& cursor, const QString& prefix)
{
    for (; cursor < lines.size(); ++cursor) {
        if (!lines[cursor].startsWith(prefix))
            continue;
        QString value = lines[cursor].mid(prefix.size());
        if (value.startsWith(QLatin1Char('\'')))
            value = quotedValue(value);
        ++cursor;
        return value;
    }
    return std::nullopt;
}

} // namespace

InfoManager::InfoManager(QObject* parent)
    : QObject(parent)
{
}

void InfoManager::setName(QString name)
{
    m_name = name;
}

QString InfoManager::getName()
{
    return m_name;
}

void InfoManager::setIcon(QString icon)
{
    m_icon = icon;
}

QString InfoManager::getIcon()
{
    return m_icon;
}

void InfoManager::setDesc(QString desc)
{
    m_desc = desc;
}

QString InfoManager::getDesc()
{
    return m_desc;
}

void InfoManager::loadIcon(QString path, QString modelName)
{
    // readSettingFile, called with the same name, reports the refusal.
    if (!Vantor::isUsableModelName(modelName))
        return;
    const QString iconFile = path + QStringLiteral("/ico_") + modelName + QStringLiteral(".png");
    if (!QFileInfo::exists(iconFile))
        return;
    emit printLog(QStringLiteral("info"), QStringLiteral("icon_filepath:    ") + iconFile);
    m_icon = iconFile;
}

void InfoManager::saveIcon(QString path, QString modelName)
{
    if (m_icon.isEmpty())
        return;
    if (!Vantor::isUsableModelName(modelName)) {
        emit printLog(QStringLiteral("error"), Vantor::unusableModelNameMessage());
        return;
    }
    QDir().mkdir(path);
    if (!QFileInfo(path).isDir()) {
        qCDebug(Vantor::appLog).noquote() << QStringLiteral("コピー先のディレクトリ生成に失敗しました");
        emit printLog(QStringLiteral("error"), QStringLiteral("コピー先のフォルダを作成できませんでした。") + path);
        return;
    }
    const QString target = path + QStringLiteral("/ico_") + modelName + QLatin1Char('.') + QFileInfo(m_icon).suffix();
    if (Vantor::isSamePath(m_icon, target))
        return;
    if (!QFileInfo::exists(m_icon)) {
        emit printLog(QStringLiteral("error"), QStringLiteral("アイコンの元ファイルが存在しません。"));
        return;
    }
    QString error;
    if (!Vantor::copyFileReplacing(m_icon, target, &error)) {
        emit printLog(QStringLiteral("error"), QStringLiteral("アイコンの保存に失敗しました。") + target
                                                   + QStringLiteral(" (") + error + QLatin1Char(')'));
        return;
    }
    emit printLog(QStringLiteral("info"), target + QStringLiteral("にアイコンを保存しました。"));
}

void InfoManager::readSettingFile(QString path, QString modelName)
{
    m_name.clear();
    m_icon.clear();
    m_desc.clear();
    if (!Vantor::isUsableModelName(modelName)) {
        emit printLog(QStringLiteral("error"), Vantor::unreadableModelNameMessage());
        return;
    }
    const QString filePath = Vantor::namesFilePath(path, modelName);
    if (!QFileInfo::exists(filePath))
        return;

    const QStringList lines = Vantor::readTextLines(filePath);
    int cursor = 0;
    const auto name = findValue(lines, cursor, QStringLiteral("set_friendly_name ") + modelName + QLatin1Char(' '));
    if (name)
        emit printLog(QStringLiteral("info"), QStringLiteral("friendly_name:    ") + *name);
    const auto desc = findValue(
        lines, cursor, QStringLiteral("set_avatar_skin_description ") + modelName + QStringLiteral(" default "));
    if (desc)
        emit printLog(QStringLiteral("info"), QStringLiteral("skin_description: ") + *desc);

    // Line breaks were written as "<br>", in the name as in the description.
    m_name = name.value_or(QString()).replace(lineBreakMark, QStringLiteral("\n"));
    m_desc = desc.value_or(QString()).replace(lineBreakMark, QStringLiteral("\n"));
}

void InfoManager::writeSettingFile(QString path, QString modelName)
{
    if (m_name.isEmpty() && m_desc.isEmpty())
        return;
    if (!Vantor::isUsableModelName(modelName)) {
        emit printLog(QStringLiteral("error"), Vantor::unusableModelNameMessage());
        return;
    }
    // FaceRig reads one command per line, and a CR can end a line as well as an LF:
    // every line break travels as "<br>".
    for (QString* text : {&m_name, &m_desc}) {
        text->replace(QStringLiteral("\r\n"), lineBreakMark)
            .replace(QLatin1Char('\r'), lineBreakMark)
            .replace(QLatin1Char('\n'), lineBreakMark);
    }
    const QString content =
        QStringLiteral("%1 %2 '%3'\n").arg(QStringLiteral("set_friendly_name"), modelName, m_name)
        + QStringLiteral("%1 %2 default '%3'\n").arg(QStringLiteral("set_avatar_skin_description"), modelName, m_desc);
    Vantor::writeCommandFile(Vantor::namesFilePath(path, modelName), content,
                             [this](const QString& category, const QString& text) { emit printLog(category, text); });
}
