#pragma once

// Blocks at any alignment, straight from malloc: size + alignment + 7 bytes, the
// block's own address kept in the 8 bytes just before the aligned one, so that the
// aligned address alone gives it back.

#include <cstddef>

namespace Pelora::Tarvik::Framework {

// `size` bytes at the first multiple of `alignment` at least 8 bytes into the block;
// null when there is no memory for it.
void* allocateAligned(std::size_t size, std::size_t alignment);

// Frees a block made by allocateAligned; null is ignored.
void freeAligned(void* aligned);

} // namespace Pelora::Tarvik::Framework
