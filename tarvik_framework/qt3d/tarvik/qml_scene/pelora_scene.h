#pragma once

// The 3D view of one model for QML: a root entity to show in a Scene3D item, an
// orthographic camera with mouse pan and zoom, and `src`, which loads a model and
// puts its entities and frame graph in place of the previous ones.

#include "tarvik/qml/pelora_items.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace Qt3DCore {
class QEntity;
}
namespace Qt3DRender {
class QCamera;
class QRenderSurfaceSelector;
} // namespace Qt3DRender

namespace Pelora::Tarvik::Framework::Qt3D {
class CameraController;
class Scene;
} // namespace Pelora::Tarvik::Framework::Qt3D

namespace Pelora::Tarvik::Framework::Qml {

class PeloraModel;

class PeloraScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Qt3DCore::QEntity* rootEntity READ rootEntity CONSTANT)
    Q_PROPERTY(QString src READ src WRITE setSrc)
    Q_PROPERTY(bool eventEnabled READ eventEnabled WRITE setEventEnabled)
    Q_PROPERTY(QList<Pelora::Tarvik::Framework::Qml::PeloraParameter*> parameters READ parameters)
    Q_PROPERTY(QList<Pelora::Tarvik::Framework::Qml::PeloraPart*> parts READ parts)
    Q_PROPERTY(QList<Pelora::Tarvik::Framework::Qml::PeloraMotion*> motions READ motions)
    Q_PROPERTY(QList<Pelora::Tarvik::Framework::Qml::PeloraExpression*> expressions READ expressions)
    Q_PROPERTY(bool hasMask READ hasMask)
    Q_PROPERTY(bool hasBlend READ hasBlend)
    // Whether the Scene3D showing this scene should draw multisampled: not where the
    // renderer chose its fast quality at start-up.
    Q_PROPERTY(bool multisample READ multisample CONSTANT)
    Q_PROPERTY(float cameraX READ cameraX WRITE setCameraX NOTIFY cameraValueChanged)
    Q_PROPERTY(float cameraY READ cameraY WRITE setCameraY NOTIFY cameraValueChanged)
    Q_PROPERTY(float cameraZ READ cameraZ WRITE setCameraZ NOTIFY cameraValueChanged)
    Q_PROPERTY(float aspectRatio READ aspectRatio)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadErrorChanged)

public:
    explicit PeloraScene(QObject* parent = nullptr);
    ~PeloraScene() override;

    Q_INVOKABLE void addMotion(const QString& path);
    Q_INVOKABLE void setParameterValue(const QString& id, float value, float weight);
    Q_INVOKABLE void setParameterValue(const QString& id, float value);
    Q_INVOKABLE void setModelX(float value, float weight);
    Q_INVOKABLE void setModelX(float value);
    Q_INVOKABLE void setModelY(float value, float weight);
    Q_INVOKABLE void setModelY(float value);
    Q_INVOKABLE void setModelScale(float value, float weight);
    Q_INVOKABLE void setModelScale(float value);
    // The mouse on the view, event by event: a drag of (dx, dy) pixels over a view
    // viewHeight pixels high moves the scene with the pointer; wheel notches zoom about
    // the view centre (positive: in). Without a model nothing moves.
    Q_INVOKABLE void panCamera(float dx, float dy, float viewHeight);
    Q_INVOKABLE void zoomCamera(float notches);

    Qt3DCore::QEntity* rootEntity() const;
    QString src() const { return m_src; }
    // Loads the model at `path` in place of the current one. When it cannot be
    // loaded, the current model stays and loadError tells why.
    void setSrc(const QString& path);
    bool eventEnabled() const;
    void setEventEnabled(bool enabled);
    QList<PeloraParameter*> parameters() const;
    QList<PeloraPart*> parts() const;
    QList<PeloraMotion*> motions() const;
    QList<PeloraExpression*> expressions() const;
    bool hasMask() const;
    bool hasBlend() const;
    bool multisample() const;
    float cameraX() const;
    void setCameraX(float x);
    float cameraY() const;
    void setCameraY(float y);
    float cameraZ() const;
    void setCameraZ(float zoom);
    float aspectRatio() const;
    // "" after a successful load; the reason after a failed one.
    QString loadError() const { return m_loadError; }

    // The per-model scene object; null before the first model.
    Qt3D::Scene* scene() const { return m_scene.get(); }
    Qt3D::CameraController* cameraController() const;

signals:
    void cameraValueChanged();
    void loadErrorChanged();

private:
    void show(std::shared_ptr<Qt3D::Scene> scene);
    void detachEntities();
    void setActiveFrameGraph(Qt3DRender::QRenderSurfaceSelector* frameGraph);
    void startCameraController();
    void setLoadError(const QString& error);

    QString m_src;
    // Once a 3D view shows the root entity, the view's engine deletes it with the view
    // and deleting it earlier would pull it from under the render thread; the scene
    // only releases it, deferred, when it is still there.
    QPointer<Qt3DCore::QEntity> m_rootEntity;
    QPointer<Qt3DRender::QRenderSurfaceSelector> m_activeFrameGraph;
    // The empty view's graph stays: the camera lives under it.
    QPointer<Qt3DRender::QRenderSurfaceSelector> m_emptyFrameGraph;
    QPointer<PeloraModel> m_model;
    QPointer<Qt3DRender::QCamera> m_camera;
    std::shared_ptr<Qt3D::Scene> m_scene;
    QPointer<Qt3D::CameraController> m_cameraController;
    QString m_loadError;
};

} // namespace Pelora::Tarvik::Framework::Qml
