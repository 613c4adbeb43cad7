#pragma once

#include "moc_sections.h"

#include <cstdint>

namespace Pelora::Mirell::Core {

// Largest instance block the core agrees to describe.
constexpr std::uint64_t largestInstanceSize = 0x7FFFFFF0u;
// Bindings one binding list may hold (its objects keep 2 to that power combinations).
constexpr std::int32_t largestBindingListCount = 30;

// Checks, on a moc whose sections are located and in host byte order, everything
// the evaluator relies on to stay inside its arrays: ids terminated in their slots, every index and begin index
// plus count inside its table or pool, parents before children, nested draw order
// groups after the group that opens them, triangle and glue vertex indices below
// their mesh's vertex count, and an instance that can be described. Returns what
// is wrong, or null for a sound moc.
const char* findMalformation(const MocSections& moc);

} // namespace Pelora::Mirell::Core
