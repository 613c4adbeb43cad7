#pragma once

// A read-only summary of a loaded model for display, computed anew on every read,
// and the framework's version.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Pelora::Tarvik::Framework::Qt {
class Model;
}

namespace Pelora::Tarvik::Framework::Qml {

class PeloraStatistics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fileVer READ fileVer)
    Q_PROPERTY(QString canvasSize READ canvasSize)
    Q_PROPERTY(QString canvasCenter READ canvasCenter)
    Q_PROPERTY(double pixelsPerUnit READ pixelsPerUnit)
    Q_PROPERTY(int partCount READ partCount)
    Q_PROPERTY(int parameterCount READ parameterCount)
    Q_PROPERTY(int drawableCount READ drawableCount CONSTANT)
    Q_PROPERTY(int vertexCount READ vertexCount)
    Q_PROPERTY(int polygonCount READ polygonCount)
    Q_PROPERTY(int textureCount READ textureCount)
    Q_PROPERTY(int clippingCount READ clippingCount)
    Q_PROPERTY(int maskIdType READ maskIdType)
    Q_PROPERTY(int maskCount READ maskCount)
    Q_PROPERTY(int invertedMaskCount READ invertedMaskCount)
    Q_PROPERTY(QString drawMode READ drawMode)

public:
    PeloraStatistics(Qt::Model* model, QObject* parent);

    // Re-reads the moc file; throws the framework exception when it does not revive.
    QString fileVer() const;
    QString canvasSize() const;
    QString canvasCenter() const;
    double pixelsPerUnit() const;
    int partCount() const;
    int parameterCount() const;
    int drawableCount() const;
    int vertexCount() const;
    int polygonCount() const;
    int textureCount() const;
    int clippingCount() const;
    int maskIdType() const;
    int maskCount() const;
    int invertedMaskCount() const;
    QString drawMode() const;

private:
    // Every property reads 0 or "" once the model is gone.
    QPointer<Qt::Model> m_model;
};

class PeloraInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString versionName READ versionName CONSTANT)

public:
    explicit PeloraInfo(QObject* parent = nullptr);

    // "0.2.0-dev.0"
    QString versionName() const;
};

} // namespace Pelora::Tarvik::Framework::Qml
