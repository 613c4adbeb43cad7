#pragma once

#include <QObject>
#include <QString>

// The avatar's display name, icon and description for the model being edited;
// reads and writes cc_names_<model>.cfg and copies the icon as ico_<model>.
class InfoManager : public QObject
{
    Q_OBJECT

public:
    explicit InfoManager(QObject* parent = nullptr);

    Q_INVOKABLE void setName(QString name);
    Q_INVOKABLE QString getName();
    Q_INVOKABLE void setIcon(QString icon);
    Q_INVOKABLE QString getIcon();
    Q_INVOKABLE void setDesc(QString desc);
    Q_INVOKABLE QString getDesc();
    Q_INVOKABLE void loadIcon(QString path, QString modelName);
    Q_INVOKABLE void saveIcon(QString path, QString modelName);
    Q_INVOKABLE void readSettingFile(QString path, QString modelName);
    Q_INVOKABLE void writeSettingFile(QString path, QString modelName);

signals:
    void printLog(QString category, QString text);

private:
    QString m_name;
    QString m_icon;
    QString m_desc;
};
