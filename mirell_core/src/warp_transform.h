#pragma once

#include "instance.h"

#include <cstdint>

namespace Pelora::Mirell::Core {

// Carries points given in the warp's unit square to where its grid has bent them.
// Works in place when `in` and `out` are the same array.
void transformByWarp(const WarpRecord& warp, const mrlXY* in, mrlXY* out, std::int32_t count);

} // namespace Pelora::Mirell::Core
