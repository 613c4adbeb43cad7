#pragma once

// A moc revived in a private, 64-byte aligned copy, and a model instance in a
// private, 16-byte aligned block, straight on the core; both throw the framework
// exception on failure and are given back with release().

#include <mirell_core/mirell_core.h>

#include <cstdint>

namespace Pelora::Tarvik::Framework::MrlUtil {

Mirell::Core::mrlMoc* mallocMoc(const void* data, std::uint64_t size);
Mirell::Core::mrlModel* createModel(Mirell::Core::mrlMoc* moc);

// Frees a block made by mallocMoc or createModel (the block's own address is kept
// just before the aligned one).
void release(void* aligned);

} // namespace Pelora::Tarvik::Framework::MrlUtil
