#pragma once

#include "mirell_core/mirell_core.h"

#include <cstdint>

namespace Pelora::Mirell::Core {

// Turns a moc3 file in `bytes` (arguments already checked) into a revived moc in
// place, or logs why it cannot and returns null.
mrlMoc* reviveMoc(std::uint8_t* bytes, std::uint32_t size);

} // namespace Pelora::Mirell::Core
