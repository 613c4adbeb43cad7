#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

// Finds FaceRig's installation folder (saved in the settings or in a standard
// Steam folder), lets the user choose another, starts FaceRig and opens its
// model folder.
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

signals:
    void printLog(QString category, QString text);

private:
    void accept(const QString& folder);

    QSettings m_settings;
    QString m_facerigFolder;
};
