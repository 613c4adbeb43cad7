/*
 * Defines the core's version, both as separate numbers and packed into one integer.
 */
#pragma once

namespace Pelora::Mirell::Core {

constexpr unsigned int coreVersionMajor = 4;
constexpr unsigned int coreVersionMinor = 0;
constexpr unsigned int coreVersionPatch = 0;
// Version 4.0.0 packs to 0x04000000; the minor number has 8 bits and the patch 16.
constexpr unsigned int coreVersion = (coreVersionMajor << 24) | (coreVersionMinor << 16) | coreVersionPatch;

} // namespace Pelora::Mirell::Core
