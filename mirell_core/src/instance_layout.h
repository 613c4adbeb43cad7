#pragma once

#include "instance.h"
#include "moc_sections.h"

#include <cstdint>

namespace Pelora::Mirell::Core {

// The bytes one instance of `moc` needs: the header and every array, each rounded
// up to 16 bytes. When `block` is given (16-byte aligned, zero-filled, large
// enough) the arrays are also placed in it and their addresses stored in the
// header at its start, including each warp grid and art mesh position buffer.
// Binding list counts must already be known to be small (see validation).
std::uint64_t layoutInstance(const MocSections& moc, std::uint8_t* block);

// 2 to the power of the list's binding count: the combinations it may produce.
inline std::int32_t bindingListCapacity(const MocSections& moc, std::int32_t list)
{
    return std::int32_t(1) << moc.get<std::int32_t>(Moc3::BindingListCounts)[list];
}

} // namespace Pelora::Mirell::Core
