#pragma once

// A moc revived in a private, 64-byte aligned copy, and a model instance in a
// private, 16-byte aligned block, straight on the core, outside the framework's
// allocator. Both results are owned by the caller and given back with release():
// every model before the moc it was made from.

#include <mirell_core/mirell_core.h>

#include <cstdint>

namespace Pelora::Tarvik::Framework::MrlUtil {

// Copies `size` bytes (the caller keeps its own) and revives the copy; `size`
// goes to the core as it is, so it must be a multiple of 64. Throws the framework
// exception for null or empty data, a missing "MOC3" signature or a refused
// revival (its reason is the core's log line), std::bad_alloc when memory runs out.
Mirell::Core::mrlMoc* mallocMoc(const void* data, std::uint64_t size);
// A new, evaluated instance of `moc`. Throws the framework exception for a null
// moc, std::bad_alloc when memory runs out and std::runtime_error when the core
// refuses the instance.
Mirell::Core::mrlModel* createModel(Mirell::Core::mrlMoc* moc);

// Frees a block made by mallocMoc or createModel (the block's own address is kept
// just before the aligned one); null does nothing. Nothing else may be passed.
void release(void* aligned);

} // namespace Pelora::Tarvik::Framework::MrlUtil
