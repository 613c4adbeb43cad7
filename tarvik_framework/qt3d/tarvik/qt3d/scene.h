#pragma once

// Everything one loaded model needs to be seen: its Qt model (a child of this
// object), the shared shaders under a renderer entity, the scene entity that parents
// the model's entities, and the per-tick update of model and entities.

#include "tarvik/qt3d/shader_set.h"

#include <QBasicTimer>
#include <QObject>
#include <QPointer>

#include <memory>

namespace Qt3DCore {
class QEntity;
class QTransform;
} // namespace Qt3DCore

namespace Pelora::Tarvik::Framework {
class Loader;
namespace Qt {
class Model;
}
} // namespace Pelora::Tarvik::Framework

namespace Pelora::Tarvik::Framework::Qt3D {

class Model;

class Scene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Pelora::Tarvik::Framework::Qt::Model* currentModel READ currentModel WRITE setCurrentModel NOTIFY
                   currentModelChanged)

public:
    // Loads the model; the framework exception passes through and leaves nothing behind.
    explicit Scene(std::shared_ptr<Loader> loader, QObject* parent = nullptr);
    // Deletes the scene entity with every entity of the model.
    ~Scene() override;

    Framework::Qt::Model* currentModel() const;
    void setCurrentModel(Framework::Qt::Model* model);

    Qt3DCore::QEntity* sceneEntity() const;
    const ShaderSet& shaders() const { return m_shaders; }
    Model* modelEntity() const;
    void setModelEntity(Model* entity);

    // Runs the per-tick update every `intervalMs` (a coarse timer) until stopped.
    void startUpdates(int intervalMs);
    void stopUpdates();

signals:
    void currentModelChanged(Pelora::Tarvik::Framework::Qt::Model* model);
    // After each tick's update, failed or not.
    void updated();

protected:
    // The tick: the model's update, then its entities'. A failure is logged and the
    // next tick tries again.
    void timerEvent(QTimerEvent* event) override;

private:
    std::shared_ptr<Loader> m_loader;
    QPointer<Qt3DCore::QEntity> m_sceneEntity;
    QPointer<Qt3DCore::QEntity> m_rendererEntity;
    QPointer<Model> m_modelEntity;
    QPointer<Framework::Qt::Model> m_currentModel;
    ShaderSet m_shaders;
    QPointer<Qt3DCore::QTransform> m_sceneTransform;
    QBasicTimer m_updateTimer;
};

// The file-name part of a settings path, after the last "/" or "\".
QString settingsFileName(const QString& path);

} // namespace Pelora::Tarvik::Framework::Qt3D
