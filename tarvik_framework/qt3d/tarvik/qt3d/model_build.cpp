/*
 * Turns a Qt model into a tree of entities in a fixed order: textures, then the shared position
 * buffer, then one entity per drawable, then the masks. Each step relies on the one before it. The
 * place of a drawable in the list also selects its vertex range and is what mask indices are
 * compared with, so the same list goes to every step.
 */
#include "tarvik/qt3d/model_build.h"

#include "tarvik/framework/model_problems.h"
#include "tarvik/model/model_views.h"
#include "tarvik/qt/qt_model.h"
#include "tarvik/qt/qt_model_children.h"
#include "tarvik/qt3d/drawable_entity.h"
#include "tarvik/qt3d/mask_build.h"
#include "tarvik/qt3d/model_entity.h"
#include "tarvik/qt3d/model_positions.h"
#include "tarvik/qt3d/shader_set.h"

#include <Qt3DRender/QLayer>
#include <Qt3DRender/QShaderProgram>

#include <QDebug>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

// The inverted flag is looked at only once the drawable is known to have masks; without masks it
// has no effect and the default program is used.
Qt3DRender::QShaderProgram* programFor(const ShaderSet& shaders, const Framework::Drawable& drawable)
{
    if (drawable.maskCount() == 0)
        return shaders.defaultProgram;
    if (drawable.constantFlags() & Mirell::Core::mrlFlagInvertedMask)
        return shaders.invertedMaskedProgram;
    return shaders.maskedProgram;
}

void warnOfMissingTexture(const Framework::Drawable& drawable, int textureCount)
{
    qCWarning(Framework::modelProblems).noquote()
        << QStringLiteral("Drawable %1 uses texture %2, but the model has %3 textures; it is drawn transparent.")
               .arg(QString::fromStdString(drawable.id()))
               .arg(drawable.textureIndex())
               .arg(textureCount);
}

} // namespace

Model* buildModel(const ShaderSet& shaders, Framework::Qt::Model& qtModel, Qt3DCore::QNode* parent)
{
    auto* model = new Model(qtModel.textures(), parent);
    const QList<Framework::Qt::Drawable*> drawables = qtModel.findChildren<Framework::Qt::Drawable*>();
    // The step depends on the number of drawables, so it is worked out once and shared by normal
    // and mask entities.
    const double depthStep = drawableDepthStep(drawables.size());
    const int textureCount = model->textures().size();
    // This comes before the loop because every entity is constructed with its range of the buffer.
    model->setPositions(std::make_unique<ModelPositions>(drawables, model));
    const ModelPositions& positions = *model->positions();

    for (int position = 0; position < drawables.size(); ++position) {
        Framework::Qt::Drawable* source = drawables[position];
        const Framework::Drawable& view = source->view();
        auto* drawable = new Drawable(source, false, depthStep, positions.range(position));
        drawable->setObjectName(QStringLiteral("Drawable %1").arg(source->id()));
        drawable->setShaderProgram(programFor(shaders, view));
        // The warning covers the same indices for which texture() falls back on the transparent
        // texture, so setTexture() below still gets one. With 2 textures, index 1 is used, while
        // -1 and 2 are reported.
        if (view.textureIndex() < 0 || view.textureIndex() >= textureCount)
            warnOfMissingTexture(view, textureCount);
        drawable->setTexture(model->texture(view.textureIndex()));
        drawable->addComponent(shaders.mainLayer);
        model->addDrawable(drawable);
    }
    // This comes last because it sets mask textures on the normal entities made above.
    addMasks(*model, shaders, drawables, depthStep);
    return model;
}

} // namespace Pelora::Tarvik::Framework::Qt3D
