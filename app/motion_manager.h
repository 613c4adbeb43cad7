#pragma once

#include "hotkeys.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The hotkey motions (Q to Y), parameter toggles (Z to Shift+V) and camera
// values of the model being edited; writes and reads cc_<model>.cfg and copies
// the assigned motion files on registration.
class MotionManager : public QObject
{
    Q_OBJECT

public:
    explicit MotionManager(QObject* parent = nullptr);

    Q_INVOKABLE bool isExistMotion();
    Q_INVOKABLE int countMotions();
    Q_INVOKABLE int getMotionIndex(int num);
    Q_INVOKABLE int getMotionKey(int num);
    Q_INVOKABLE bool isExistParameter();
    Q_INVOKABLE bool checkEffectivePath(QString path);
    Q_INVOKABLE void setMotion(QString path, int index, int key);
    // Removal is addressed by key alone, as in removeParameter(), with no list position to pass.
    Q_INVOKABLE void removeMotion(int key);
    Q_INVOKABLE void clearMotion();
    Q_INVOKABLE void saveMotion(QString path);
    Q_INVOKABLE void setParameter(QString id, float off, float on, int key);
    Q_INVOKABLE void removeParameter(int key);
    Q_INVOKABLE void clearParameter();
    Q_INVOKABLE void setDefaultPosition(float x, float y);
    Q_INVOKABLE void setDefaultZoomScale(float z);
    Q_INVOKABLE float getDefaultPositionX();
    Q_INVOKABLE float getDefaultPositionY();
    Q_INVOKABLE float getDefaultZoomScale();
    Q_INVOKABLE void setPosition(float x, float y);
    Q_INVOKABLE void setZoomScale(float z);
    Q_INVOKABLE void readSettingFile(QString path, QString name);
    Q_INVOKABLE void writeSettingFile(QString path, QString modelName);

    // The toggle at list position `num` (0 to countParameters() - 1).
    Q_INVOKABLE int countParameters();
    Q_INVOKABLE QString getParameterId(int num);
    Q_INVOKABLE float getParameterOff(int num);
    Q_INVOKABLE float getParameterOn(int num);
    Q_INVOKABLE int getParameterKey(int num);
    // Gives the model the motion keys and toggles its cc_<name>.cfg in folder `path`
    // assigns, when that file holds motion or toggle lines of this model: they replace both
    // lists, in the file's order. `motionPaths` are the model's motion files in the
    // order of its motion list, `parameterIds` the parameters a toggle may name;
    // lines naming anything else are reported and left out.
    Q_INVOKABLE void restoreHotkeys(QString path, QString name, QStringList motionPaths, QStringList parameterIds);

signals:
    void printLog(QString category, QString text);

private:
    // The initialisers give a fresh Camera zero in every field, zoom included, so its scale starts
    // at 0 and not at 1.
    struct Camera
    {
        float x = 0.0f;
        float y = 0.0f;
        float zoom = 0.0f;
    };

    QString settingFileContent(const QString& modelName, const QList<Vantor::HotkeyMotion>& motions,
                               const QList<Vantor::HotkeyParameter>& parameters) const;
    bool cameraMoved() const;
    void setCamera(const Camera& camera);

    QList<Vantor::HotkeyMotion> m_motions;
    QList<Vantor::HotkeyParameter> m_parameters;
    Camera m_defaultCamera;
    Camera m_camera;
};
