/*
 * Holds the session's messages as rows of a flat list model, plus the row number of the one being
 * shown. Rows are only ever appended, so that number stays valid; dismissing resets it to -1 and
 * leaves the list as it was.
 */
#include "session_messages.h"

namespace {

QString shownText(const QString& text)
{
    // Works on a copy because replace() changes its string in place and the stored text must keep
    // its "<br/>".
    QString shown = text;
    return shown.replace(QLatin1String("<br/>"), QLatin1String("\n"));
}

} // namespace

void SessionMessages::add(const QString& category, const QString& text)
{
    // An info after an error leaves the error current, a second error takes its place, and after a
    // dismissal any message becomes current.
    const bool errorShown = hasCurrent() && m_messages[m_current].category == QLatin1String("error");
    append(Message{category, text, QString()}, category == QLatin1String("error") || !errorShown);
}

void SessionMessages::addSuccess(const QString& text, const QString& folder)
{
    append(Message{QStringLiteral("info"), text, folder}, true);
}

void SessionMessages::dismiss()
{
    if (m_current < 0)
        return;
    m_current = -1;
    emit currentChanged();
}

void SessionMessages::append(const Message& message, bool makeCurrent)
{
    // The size before appending is the new row's number. The model must announce the insertion
    // before the vector changes, and m_current moves only once the row exists, so listeners to
    // currentChanged read a valid message.
    const int row = m_messages.size();
    beginInsertRows(QModelIndex(), row, row);
    m_messages.append(message);
    endInsertRows();
    emit countChanged();
    if (makeCurrent) {
        m_current = row;
        emit currentChanged();
    }
}

int SessionMessages::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_messages.size();
}

QVariant SessionMessages::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_messages.size())
        return {};
    const Message& message = m_messages[index.row()];
    switch (role) {
    case CategoryRole: return message.category;
    case TextRole: return shownText(message.text);
    case FolderRole: return message.folder;
    default: return {};
    }
}

QHash<int, QByteArray> SessionMessages::roleNames() const
{
    return {{CategoryRole, "category"}, {TextRole, "text"}, {FolderRole, "folder"}};
}

QString SessionMessages::currentCategory() const
{
    return hasCurrent() ? m_messages[m_current].category : QString();
}

QString SessionMessages::currentText() const
{
    return hasCurrent() ? shownText(m_messages[m_current].text) : QString();
}

QString SessionMessages::currentFolder() const
{
    return hasCurrent() ? m_messages[m_current].folder : QString();
}
