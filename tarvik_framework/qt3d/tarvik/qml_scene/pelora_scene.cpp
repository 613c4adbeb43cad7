/*
 * Shows one model at a time in a Qt 3D scene and passes property and method calls on to it. The
 * constructor builds what outlasts a model: root entity, camera, render settings and an empty
 * frame graph. setSrc loads a scene and show puts it in place of the previous one, in an order
 * that keeps render nodes from pointing at deleted ones. The remaining methods forward to the
 * scene, its model or the camera controller; until a model has been loaded they do nothing or
 * return a default.
 */
#include "tarvik/qml_scene/pelora_scene.h"

#include "tarvik/framework/failure_warning.h"
#include "tarvik/model/frame_clock.h"
#include "tarvik/model/loader.h"
#include "tarvik/model/model.h"
#include "tarvik/qml/pelora_model.h"
#include "tarvik/qt/qt_model.h"
#include "tarvik/qt3d/camera_controller.h"
#include "tarvik/qt3d/frame_graphs.h"
#include "tarvik/qt3d/model_build.h"
#include "tarvik/qt3d/model_entity.h"
#include "tarvik/qt3d/render_quality.h"
#include "tarvik/qt3d/renderer_log.h"
#include "tarvik/qt3d/scene.h"

#include <Qt3DCore/QEntity>
#include <Qt3DInput/QInputSettings>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QLayer>
#include <Qt3DRender/QRenderSettings>
#include <Qt3DRender/QRenderSurfaceSelector>

#include <filesystem>
#include <optional>
#include <utility>

namespace Pelora::Tarvik::Framework::Qml {
namespace {

constexpr float nearPlane = 0.1f;
constexpr float farPlane = 1000.0f;
// Wheel notches a second that a held zoom key (Page Up, Page Down) is worth.
constexpr float cameraLinearSpeed = 6.0f;

void setOrthographicWindow(Qt3DRender::QCamera& camera, float aspect)
{
    // The window is 2 units high whatever the aspect, and its width follows: at 1.5 it reaches
    // from -1.5 to 1.5 across and from -1 to 1 upwards.
    camera.lens()->setOrthographicProjection(-aspect, aspect, -1.0f, 1.0f, nearPlane, farPlane);
}

// The entity that `entity` moves with: its nearest entity ancestor.
Qt3DCore::QEntity* owningEntity(const QObject& entity)
{
    for (QObject* ancestor = entity.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* owner = qobject_cast<Qt3DCore::QEntity*>(ancestor))
            return owner;
    }
    return nullptr;
}

} // namespace

PeloraScene::PeloraScene(QObject* parent)
    : QObject(parent)
    , m_rootEntity(new Qt3DCore::QEntity)
{
    m_camera = new Qt3DRender::QCamera;
    setOrthographicWindow(*m_camera, 1.0f);
    m_camera->setPosition(QVector3D(0, 0, 10));
    m_camera->setViewCenter(QVector3D(0, 0, 0));
    // The projection holds fixed edges, so it has to be set again for each new aspect or the
    // picture would be stretched.
    connect(m_camera, &Qt3DRender::QCamera::aspectRatioChanged, this,
            [this](float aspect) { setOrthographicWindow(*m_camera, aspect); });

    // Serves while no model is shown and is kept for the life of the scene; setActiveFrameGraph
    // does not delete it.
    m_emptyFrameGraph = Qt3D::buildEmptyFrameGraph(m_camera);
    m_activeFrameGraph = m_emptyFrameGraph;
    auto* renderSettings = new Qt3DRender::QRenderSettings;
    renderSettings->setActiveFrameGraph(m_activeFrameGraph);
    // Renders continuously instead of only when Qt 3D notices a change.
    renderSettings->setRenderPolicy(Qt3DRender::QRenderSettings::Always);
    // addComponent makes the entity the parent of a component that has none, which is how
    // setActiveFrameGraph can find the settings with findChild.
    m_rootEntity->addComponent(renderSettings);
    m_rootEntity->addComponent(new Qt3DInput::QInputSettings);
}

PeloraScene::~PeloraScene()
{
    delete m_model;
    if (m_rootEntity) {
        // As on a reload: the model's frame graph goes before the layers it points at.
        setActiveFrameGraph(m_emptyFrameGraph);
        m_scene.reset();
        m_rootEntity->deleteLater();
    }
}

Qt3DCore::QEntity* PeloraScene::rootEntity() const
{
    return m_rootEntity;
}

Qt3D::CameraController* PeloraScene::cameraController() const
{
    return m_cameraController;
}

// Loads into a local scene first, so a failure leaves the shown model and m_src as they were and
// only sets the error.
void PeloraScene::setSrc(const QString& path)
{
    std::shared_ptr<Qt3D::Scene> scene;
    const std::optional<QString> failure = loadFailure(Qt3D::rendererLog(), path, [&] {
        // A path built from a narrow string is read in the system's own encoding, hence the local
        // 8-bit form rather than UTF-8 throughout.
        const std::filesystem::path file(path.toLocal8Bit().toStdString());
        scene = std::make_shared<Qt3D::Scene>(std::make_shared<Loader>(file));
    });
    if (failure) {
        setLoadError(*failure);
        return;
    }
    m_src = path;
    show(std::move(scene));
    setLoadError(QString());
}

// Replaces what is shown with a scene that has loaded. The new entities and frame graph are built
// first, then the old graph goes, then the old entities, and the old scene is released at the end
// of the function.
void PeloraScene::show(std::shared_ptr<Qt3D::Scene> scene)
{
    Qt3D::Model* entity = Qt3D::buildModel(scene->shaders(), *scene->currentModel(), scene->sceneEntity());
    // setModelX, setModelY and setModelScale reach the model through this entity.
    scene->setModelEntity(entity);
    // The previous frame graph points at the previous model's layers and mask textures;
    // it is gone before they go, so that no node is left pointing at a deleted one.
    setActiveFrameGraph(
        Qt3D::buildModelFrameGraph(m_camera, scene->shaders().mainLayer, entity->maskLayers(), entity->maskTextures()));
    // Has to come before the new scene's entity joins the root, which would otherwise be moved out
    // and deleted with the old ones.
    detachEntities();
    // Holds the old scene until the function returns, after m_scene, the controller and m_model
    // have all been replaced.
    const std::shared_ptr<Qt3D::Scene> previous = std::exchange(m_scene, std::move(scene));
    m_scene->sceneEntity()->setParent(m_rootEntity.data());
    startCameraController();

    // The old object lives on until control is back in the event loop, so a call that is still
    // running on it can finish.
    if (m_model)
        m_model->deleteLater();
    m_model = new PeloraModel;
    m_model->setInternalModel(m_scene->currentModel());
    m_scene->startUpdates(frameIntervalMs);
}

// Moves the root's entities under a temporary holder and deletes them together with it. The camera
// stays, since the next model is viewed through the same one.
void PeloraScene::detachEntities()
{
    // Entities move with their nearest entity ancestor, so only the root's own move.
    auto* holder = new Qt3DCore::QEntity;
    // The search goes through all levels, so owningEntity picks out the topmost entities: with a
    // model entity below a scene entity only the latter is moved and the former goes along. The
    // list is a copy, so changing parents during the loop does not disturb it.
    const QList<Qt3DCore::QEntity*> entities = m_rootEntity->findChildren<Qt3DCore::QEntity*>();
    for (Qt3DCore::QEntity* entity : entities) {
        if (!qobject_cast<Qt3DRender::QCamera*>(entity) && owningEntity(*entity) == m_rootEntity.data())
            entity->setParent(holder);
    }
    holder->deleteLater();
}

// Switches the render settings to the new graph before deleting the old one, so that they do not
// point at a deleted graph in between.
void PeloraScene::setActiveFrameGraph(Qt3DRender::QRenderSurfaceSelector* frameGraph)
{
    // A QPointer turns null if the old graph is deleted by other means first, and the delete below
    // is then skipped.
    QPointer<Qt3DRender::QRenderSurfaceSelector> previous = m_activeFrameGraph;
    m_activeFrameGraph = frameGraph;
    if (auto* settings = m_rootEntity->findChild<Qt3DRender::QRenderSettings*>())
        settings->setActiveFrameGraph(frameGraph);
    if (previous && previous != m_emptyFrameGraph)
        delete previous.data();
}

void PeloraScene::startCameraController()
{
    // The controller is a child of the root entity, so show calls this only after detachEntities
    // has cleared the root.
    m_cameraController = new Qt3D::CameraController(m_rootEntity.data());
    m_cameraController->setCamera(m_camera);
    m_cameraController->setLinearSpeed(cameraLinearSpeed);
    m_cameraController->resetWindow();
    connect(m_cameraController, &Qt3D::CameraController::valueChanged, this, &PeloraScene::cameraValueChanged);
}

void PeloraScene::setLoadError(const QString& error)
{
    // The same error twice in a row emits no second signal, and neither does a successful load
    // after another one.
    if (m_loadError == error)
        return;
    m_loadError = error;
    emit loadErrorChanged();
}

void PeloraScene::addMotion(const QString& path)
{
    // A failure here goes to orWarning with the renderer log and leaves the load error unchanged.
    if (m_scene && m_scene->currentModel())
        orWarning(Qt3D::rendererLog(), [&] { m_scene->currentModel()->addMotion(path); });
}

// Ignored before the first load; the value is not remembered for a model loaded later.
void PeloraScene::setParameterValue(const QString& id, float value, float weight)
{
    if (m_model)
        m_model->setParameterValue(id, value, weight);
}

void PeloraScene::setParameterValue(const QString& id, float value)
{
    setParameterValue(id, value, 1.0f);
}

void PeloraScene::setModelX(float value, float weight)
{
    if (m_scene && m_scene->modelEntity())
        m_scene->modelEntity()->setX(value, weight);
}

void PeloraScene::setModelX(float value)
{
    setModelX(value, 1.0f);
}

void PeloraScene::setModelY(float value, float weight)
{
    if (m_scene && m_scene->modelEntity())
        m_scene->modelEntity()->setY(value, weight);
}

void PeloraScene::setModelY(float value)
{
    setModelY(value, 1.0f);
}

void PeloraScene::setModelScale(float value, float weight)
{
    if (m_scene && m_scene->modelEntity())
        m_scene->modelEntity()->setScale(value, weight);
}

void PeloraScene::setModelScale(float value)
{
    setModelScale(value, 1.0f);
}

void PeloraScene::panCamera(float dx, float dy, float viewHeight)
{
    if (m_cameraController)
        m_cameraController->panByPixels(dx, dy, viewHeight);
}

void PeloraScene::zoomCamera(float notches)
{
    if (m_cameraController)
        m_cameraController->zoomByNotches(notches);
}

bool PeloraScene::eventEnabled() const
{
    return m_scene && m_scene->currentModel() && m_scene->currentModel()->model().eventEnabled();
}

void PeloraScene::setEventEnabled(bool enabled)
{
    // Applies to the current model alone, so the setting has to be made again after another
    // setSrc.
    if (m_scene && m_scene->currentModel())
        m_scene->currentModel()->model().setEventEnabled(enabled);
}

QList<PeloraParameter*> PeloraScene::parameters() const
{
    return m_model ? m_model->parameters() : QList<PeloraParameter*>();
}

QList<PeloraPart*> PeloraScene::parts() const
{
    return m_model ? m_model->parts() : QList<PeloraPart*>();
}

QList<PeloraMotion*> PeloraScene::motions() const
{
    return m_model ? m_model->motions() : QList<PeloraMotion*>();
}

QList<PeloraExpression*> PeloraScene::expressions() const
{
    return m_model ? m_model->expressions() : QList<PeloraExpression*>();
}

bool PeloraScene::hasMask() const
{
    return m_model && m_model->hasMask();
}

bool PeloraScene::hasBlend() const
{
    return m_model && m_model->hasBlend();
}

bool PeloraScene::multisample() const
{
    // Comes from the render quality of the whole program, not from this scene or its model.
    return Qt3D::renderQuality() == Qt3D::RenderQuality::Full;
}

float PeloraScene::cameraX() const
{
    return m_cameraController ? m_cameraController->offsetX() : 0.0f;
}

void PeloraScene::setCameraX(float x)
{
    if (m_cameraController)
        m_cameraController->setOffsetX(x);
}

float PeloraScene::cameraY() const
{
    return m_cameraController ? m_cameraController->offsetY() : 0.0f;
}

void PeloraScene::setCameraY(float y)
{
    if (m_cameraController)
        m_cameraController->setOffsetY(y);
}

float PeloraScene::cameraZ() const
{
    // This is a zoom factor and not a position along the z axis, so the default without a
    // controller is 1 and not 0.
    return m_cameraController ? m_cameraController->zoom() : 1.0f;
}

void PeloraScene::setCameraZ(float zoom)
{
    if (m_cameraController)
        m_cameraController->setZoom(zoom);
}

float PeloraScene::aspectRatio() const
{
    return m_camera ? m_camera->aspectRatio() : 1.0f;
}

} // namespace Pelora::Tarvik::Framework::Qml
