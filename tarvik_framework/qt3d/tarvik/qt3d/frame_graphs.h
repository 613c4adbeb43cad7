#pragma once

// The two frame graphs of the scene. The empty one clears the view to light grey;
// the model one first renders each clipped drawable's masks into its mask texture,
// then draws the model's main layer back to front over white.

#include <QList>
#include <QPointer>

namespace Qt3DRender {
class QAbstractTexture;
class QCamera;
class QLayer;
class QRenderSurfaceSelector;
} // namespace Qt3DRender

namespace Pelora::Tarvik::Framework::Qt3D {

Qt3DRender::QRenderSurfaceSelector* buildEmptyFrameGraph(Qt3DRender::QCamera* camera);

// One mask branch per mask texture, entry i drawing the entities of layer i into it.
Qt3DRender::QRenderSurfaceSelector* buildModelFrameGraph(
    Qt3DRender::QCamera* camera, Qt3DRender::QLayer* mainLayer, const QList<QPointer<Qt3DRender::QLayer>>& maskLayers,
    const QList<QPointer<Qt3DRender::QAbstractTexture>>& maskTextures);

} // namespace Pelora::Tarvik::Framework::Qt3D
