#pragma once

#include "instance.h"

#include <cstdint>

namespace Pelora::Mirell::Core {

// Builds an instance of `moc` in `block` (16-byte aligned, at least
// layoutInstance() bytes) and runs its first full update.
Instance* initializeInstance(const mrlMoc* moc, std::uint8_t* block, std::uint64_t blockSize);

} // namespace Pelora::Mirell::Core
