#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVector>

// Every message of the session, for the window's message strip and its list. The strip
// shows the current message: the newest one, except that an error stays current until
// the user dismisses it or an action succeeds, so a later info line cannot hide it.
// Texts keep the "<br/>" line breaks of the log; `current...` and the `text` role give
// them as line feeds.
class SessionMessages : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY currentChanged)
    Q_PROPERTY(QString currentCategory READ currentCategory NOTIFY currentChanged)
    Q_PROPERTY(QString currentText READ currentText NOTIFY currentChanged)
    Q_PROPERTY(QString currentFolder READ currentFolder NOTIFY currentChanged)

public:
    enum Role { CategoryRole = Qt::UserRole + 1, TextRole, FolderRole };

    using QAbstractListModel::QAbstractListModel;

    // A message of category "info", "warn" or "error".
    Q_INVOKABLE void add(const QString& category, const QString& text);
    // The info line of an action that succeeded; it becomes current even over an
    // error. `folder`, when not empty, is where the action wrote (the strip offers to open it).
    Q_INVOKABLE void addSuccess(const QString& text, const QString& folder = QString());
    // The strip shows nothing until the next message.
    Q_INVOKABLE void dismiss();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool hasCurrent() const { return m_current >= 0; }
    QString currentCategory() const;
    QString currentText() const;
    QString currentFolder() const;

signals:
    void countChanged();
    void currentChanged();

private:
    struct Message
    {
        QString category;
        QString text;
        QString folder;
    };

    void append(const Message& message, bool makeCurrent);

    QVector<Message> m_messages;
    int m_current = -1;
};
