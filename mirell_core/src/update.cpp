/*
 * Runs one update of an instance as a fixed sequence of stages, starting with parameters, bindings
 * and binding lists, each of which consumes the results of the one before.
 */
#include "update.h"

#include "blend_stages.h"
#include "deformer_transforms.h"
#include "drawable_outputs.h"
#include "parameter_stages.h"

namespace Pelora::Mirell::Core {

void updateInstance(Instance& instance)
{
    updateParameters(instance);
    updateBindings(instance);
    updateBindingLists(instance);
    clampPartOpacities(instance);
    updateParts(instance);
    updateDeformers(instance);
    updateArtMeshes(instance);
    updateGlue(instance);
    updatePartOpacities(instance);
    updateDeformerHierarchy(instance);
    updateArtMeshOutputs(instance);
    applyGlue(instance);
    applyCanvasY(instance);
    updateRenderOrders(instance);
    updateDynamicFlags(instance);
    // Cleared last, because updateBindings and updateBindingLists read it to force a full pass.
    instance.firstUpdate = 0;
}

} // namespace Pelora::Mirell::Core
