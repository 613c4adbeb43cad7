#pragma once

#include "instance.h"

#include <cstdint>

namespace Pelora::Mirell::Core {

// Mirrors, scales, rotates and moves points given in the rotation's local frame.
void transformByRotation(const RotationRecord& rotation, const mrlXY* in, mrlXY* out, std::int32_t count);

// Applies deformer `index`'s point transform (nothing for an unknown type).
void transformByDeformer(const Instance& instance, std::int32_t index, const mrlXY* in, mrlXY* out, std::int32_t count);

// Brings every enabled deformer into canvas space, parents first.
void updateDeformerHierarchy(Instance& instance);

} // namespace Pelora::Mirell::Core
