/*
 * Ties the life of a loaded model to the entities that show it and drives both from one timer. The
 * constructor loads the model and prepares the scene tree; the model entity is handed in later
 * through setModelEntity(). On each tick the core model computes its new state and the entities
 * then copy it. Model and entities are held by guarded pointers, so either may disappear between
 * ticks.
 */
#include "tarvik/qt3d/scene.h"

#include "tarvik/framework/failure_warning.h"
#include "tarvik/model/loader.h"
#include "tarvik/model/model.h"
#include "tarvik/qt/qt_model.h"
#include "tarvik/qt3d/model_entity.h"
#include "tarvik/qt3d/renderer_log.h"

#include <Qt3DCore/QEntity>
#include <Qt3DCore/QTransform>

#include <QTimerEvent>

#include <algorithm>

namespace Pelora::Tarvik::Framework::Qt3D {

// The later of the two separators wins: "a/b\c.json" has them at 1 and 3, giving "c.json". Without
// a separator both searches return -1 and the whole text is kept.
QString settingsFileName(const QString& path)
{
    const int separator = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

Scene::Scene(std::shared_ptr<Loader> loader, QObject* parent)
    : QObject(parent)
    , m_loader(std::move(loader))
{
    // The model first: when it fails, nothing else has been made.
    auto* model = new Framework::Qt::Model(m_loader, this);

    m_sceneEntity = new Qt3DCore::QEntity;
    m_rendererEntity = new Qt3DCore::QEntity;
    m_shaders = ShaderSet::create();
    setObjectName(QStringLiteral("Scene"));
    m_sceneEntity->setObjectName(QStringLiteral("Pelora Scene"));
    m_rendererEntity->setObjectName(QStringLiteral("Pelora Renderer"));
    m_rendererEntity->setParent(m_sceneEntity.data());
    m_shaders.setParent(m_rendererEntity);
    m_sceneTransform = new Qt3DCore::QTransform;
    m_sceneEntity->addComponent(m_sceneTransform);
    setObjectName(QStringLiteral("Scene:%1").arg(settingsFileName(QString::fromLocal8Bit(m_loader->path().c_str()))));
    setCurrentModel(model);
}

// The scene entity has no parent here, so it must be deleted by hand; if something else deleted it
// already, the pointer is null and this does nothing. The Qt model is a child object and goes
// later, so it outlives the entities.
Scene::~Scene()
{
    delete m_sceneEntity;
}

Framework::Qt::Model* Scene::currentModel() const
{
    return m_currentModel;
}

Qt3DCore::QEntity* Scene::sceneEntity() const
{
    return m_sceneEntity;
}

Model* Scene::modelEntity() const
{
    return m_modelEntity;
}

void Scene::setModelEntity(Model* entity)
{
    m_modelEntity = entity;
}

// Setting the current model again emits nothing. The previous model is not deleted, and the model
// entity is left as it is.
void Scene::setCurrentModel(Framework::Qt::Model* model)
{
    if (m_currentModel == model)
        return;
    m_currentModel = model;
    emit currentModelChanged(model);
}

void Scene::startUpdates(int intervalMs)
{
    m_updateTimer.start(intervalMs, ::Qt::CoarseTimer, this);
}

void Scene::stopUpdates()
{
    m_updateTimer.stop();
}

void Scene::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_updateTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Without a model the tick ends here, so updated() is not emitted either.
    if (!m_currentModel)
        return;
    // The order matters, since the entities copy what the core has just computed. If the core's
    // update throws, the entities are skipped and keep their last state.
    orWarning(rendererLog(), [this] {
        m_currentModel->model().update();
        if (m_modelEntity)
            m_modelEntity->update();
    });
    emit updated();
}

} // namespace Pelora::Tarvik::Framework::Qt3D
