#pragma once

#include "instance.h"

namespace Pelora::Mirell::Core {

// Part opacities multiplied down the part tree.
void updatePartOpacities(Instance& instance);
// Final opacity of every enabled art mesh, its blended vertices moved by its deformer
// and, for meshes no glue moves, turned to the canvas convention.
void updateArtMeshOutputs(Instance& instance);
// Glued vertex pairs pulled toward each other.
void applyGlue(Instance& instance);
// The canvas convention for glued meshes, after the glue: Y grows downward unless
// the canvas keeps coordinates.
void applyCanvasY(Instance& instance);
// Draw orders of the group objects and the render order of every art mesh.
void updateRenderOrders(Instance& instance);
// Visibility and the change bits.
void updateDynamicFlags(Instance& instance);

} // namespace Pelora::Mirell::Core
