#pragma once

#include "instance.h"

namespace Pelora::Mirell::Core {

// Clamps the caller's part opacities into [0, 1] in place.
void clampPartOpacities(Instance& instance);
// Enabled flags, keyform gathering and blending of each object family.
void updateParts(Instance& instance);
void updateDeformers(Instance& instance);
void updateArtMeshes(Instance& instance);
void updateGlue(Instance& instance);

} // namespace Pelora::Mirell::Core
