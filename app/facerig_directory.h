#pragma once

#include "platform/facerig_start.h"

#include <QObject>
#include <QSettings>
#include <QString>

// Finds FaceRig's installation folder (saved in the settings, in a standard Steam
// folder or in any library of the user's Steam installations), lets the user choose
// another, starts FaceRig (through Steam where Steam keeps it) and opens its model folder.
class FacerigDirectory : public QObject
{
    Q_OBJECT

public:
    explicit FacerigDirectory(QObject* parent = nullptr);

    Q_INVOKABLE QString facerigPath();
    Q_INVOKABLE void setFacerigDir(QString path);
    Q_INVOKABLE QString facerigCustomDataPath();
    Q_INVOKABLE void runFacerig();
    Q_INVOKABLE void openFacerigDir();

    // What runFacerig starts FaceRig with; the system's URL handler and processes unless
    // replaced (tests start nothing).
    void setLauncher(Vantor::FacerigLauncher launcher);

signals:
    void printLog(QString category, QString text);

private:
    void accept(const QString& folder);

    QSettings m_settings;
    QString m_facerigFolder;
    Vantor::FacerigLauncher m_launcher = Vantor::FacerigLauncher::system();
};
