/*
 * Builds the node trees that tell Qt3D what to render and in which order. Each path from the root
 * to a leaf is one rendering step, and siblings run in the order they were added. Nodes are linked
 * by passing the parent to the constructor; the root is returned without a parent, so the caller
 * has to take ownership.
 */
#include "tarvik/qt3d/frame_graphs.h"

#include <Qt3DRender/QAbstractTexture>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QCameraSelector>
#include <Qt3DRender/QClearBuffers>
#include <Qt3DRender/QLayer>
#include <Qt3DRender/QLayerFilter>
#include <Qt3DRender/QRenderSurfaceSelector>
#include <Qt3DRender/QRenderTarget>
#include <Qt3DRender/QRenderTargetOutput>
#include <Qt3DRender/QRenderTargetSelector>
#include <Qt3DRender/QSortPolicy>
#include <Qt3DRender/QViewport>

#include <QColor>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

using namespace Qt3DRender;

// Surface selector, full viewport, camera selector: the trunk both graphs share.
QCameraSelector* trunk(QRenderSurfaceSelector* root, QCamera* camera)
{
    auto* viewport = new QViewport(root);
    viewport->setNormalizedRect(QRectF(0, 0, 1, 1));
    auto* cameraSelector = new QCameraSelector(viewport);
    cameraSelector->setCamera(camera);
    return cameraSelector;
}

QClearBuffers* clearTo(const QColor& colour, QFrameGraphNode* parent)
{
    // Depth is cleared along with colour, so that depths left by an earlier step hide nothing in
    // this one.
    auto* clear = new QClearBuffers(parent);
    clear->setBuffers(QClearBuffers::ColorDepthBuffer);
    clear->setClearColor(colour);
    return clear;
}

QLayerFilter* layerFilter(QLayer* layer, QFrameGraphNode* parent)
{
    auto* filter = new QLayerFilter(parent);
    // Lets through the entities that carry this layer, whatever other layers they have.
    filter->addLayer(layer);
    return filter;
}

void maskBranch(QLayer* layer, QAbstractTexture* texture, QFrameGraphNode* parent)
{
    // Cleared to transparent, so texels that no mask covers keep alpha 0.
    QLayerFilter* filter = layerFilter(layer, clearTo(QColor(0, 0, 0, 0), parent));
    auto* output = new QRenderTargetOutput;
    output->setAttachmentPoint(QRenderTargetOutput::Color0);
    output->setTexture(texture);
    auto* target = new QRenderTarget;
    target->addOutput(output);
    auto* selector = new QRenderTargetSelector(filter);
    selector->setTarget(target);
}

} // namespace

QRenderSurfaceSelector* buildEmptyFrameGraph(QCamera* camera)
{
    auto* root = new QRenderSurfaceSelector;
    clearTo(QColor(240, 240, 240, 255), trunk(root, camera));
    return root;
}

QRenderSurfaceSelector* buildModelFrameGraph(QCamera* camera, QLayer* mainLayer,
                                             const QList<QPointer<QLayer>>& maskLayers,
                                             const QList<QPointer<QAbstractTexture>>& maskTextures)
{
    auto* root = new QRenderSurfaceSelector;
    QCameraSelector* cameraSelector = trunk(root, camera);
    // Mask branches are added before the main one because its drawables sample their textures: two
    // textures give the steps mask 0, mask 1, main. Entries beyond the shorter list are ignored.
    for (int i = 0; i < maskTextures.size() && i < maskLayers.size(); ++i)
        maskBranch(maskLayers[i], maskTextures[i], cameraSelector);

    QClearBuffers* background = clearTo(QColor(255, 255, 255, 255), cameraSelector);
    background->setObjectName(QStringLiteral("BackgroundColor"));
    // Blending builds on what the target already holds, and a near drawable drawn early would hide
    // those behind it by its depth, so the farthest must come first.
    auto* sort = new QSortPolicy(background);
    sort->setSortTypes(QVector<QSortPolicy::SortType>{QSortPolicy::BackToFront});
    layerFilter(mainLayer, sort);
    return root;
}

} // namespace Pelora::Tarvik::Framework::Qt3D
