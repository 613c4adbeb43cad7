/*
 * Walks the drawables once and gives each clipped one a texture and a layer of its own, both
 * handed to the model. The drawables that mask it then receive that layer, each through a single
 * mask entity that a hash keeps by drawable id, so a drawable masking several others is built
 * once. The model's positions must be set beforehand, because mask entities take their vertex
 * ranges from them.
 */
#include "tarvik/qt3d/mask_build.h"

#include "tarvik/model/model_views.h"
#include "tarvik/qt/qt_model_children.h"
#include "tarvik/qt3d/drawable_entity.h"
#include "tarvik/qt3d/model_entity.h"
#include "tarvik/qt3d/model_positions.h"
#include "tarvik/qt3d/shader_set.h"

#include <Qt3DRender/QLayer>
#include <Qt3DRender/QShaderProgram>
#include <Qt3DRender/QTexture>

#include <QHash>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

// The mask textures are sampled by screen position, so their size need not follow the view.
constexpr int maskTextureSize = 1000;

// The texture has no parent yet; addMaskTexture() puts it under the model.
Qt3DRender::QTexture2D* maskTexture(const QString& clippedId)
{
    auto* texture = new Qt3DRender::QTexture2D;
    texture->setSize(maskTextureSize, maskTextureSize);
    texture->setFormat(Qt3DRender::QAbstractTexture::RGBAFormat);
    texture->setObjectName(QStringLiteral("Mask Texture for %1").arg(clippedId));
    return texture;
}

// The indices of the drawables that mask `clipped`; an index that names no drawable
// is skipped.
QList<int> masksOf(const Framework::Qt::Drawable& clipped, const QList<Framework::Qt::Drawable*>& drawables)
{
    QList<int> masks;
    const Framework::Drawable& view = clipped.view();
    for (int m = 0; m < view.maskCount(); ++m) {
        const int index = view.masks()[m];
        // The caller uses the number as a list position, so the drawable found there must also
        // report that same index. In a list of 4, the indices -1 and 4 are dropped.
        if (index >= 0 && index < drawables.size() && drawables[index]->view().index() == index)
            masks.append(index);
    }
    return masks;
}

} // namespace

void addMasks(Model& model, const ShaderSet& shaders, const QList<Framework::Qt::Drawable*>& drawables,
              double depthStep)
{
    QHash<QString, Drawable*> maskEntities;
    for (Framework::Qt::Drawable* clipped : drawables) {
        // A drawable that names masks gets its texture and layer even when masksOf() finds none of
        // them usable. Both are appended in the same pass, so entry n of the mask textures and
        // entry n of the mask layers belong to the same clipped drawable.
        if (clipped->view().maskCount() <= 0)
            continue;
        Qt3DRender::QTexture2D* texture = maskTexture(clipped->id());
        model.addMaskTexture(texture);
        if (auto* entity = qobject_cast<Drawable*>(clipped->entity()))
            entity->setMaskTexture(texture);
        auto* layer = new Qt3DRender::QLayer;
        model.addMaskLayer(layer);

        for (int maskIndex : masksOf(*clipped, drawables)) {
            Framework::Qt::Drawable* mask = drawables[maskIndex];
            // A new id inserts a null pointer, and the reference lets the assignment below fill
            // that slot. If drawable 3 masks 1 and 2, the first pass creates its entity and the
            // second only adds another layer.
            Drawable*& entity = maskEntities[mask->id()];
            if (!entity) {
                entity = new Drawable(mask, true, depthStep, model.positions()->range(maskIndex));
                entity->setObjectName(QStringLiteral("Drawable(Mask) %1").arg(mask->id()));
                entity->setShaderProgram(shaders.maskProgram);
                entity->setTexture(model.texture(mask->view().textureIndex()));
                model.addMaskDrawable(entity);
            }
            entity->addComponent(layer);
        }
    }
}

} // namespace Pelora::Tarvik::Framework::Qt3D
