#pragma once

// The instruction sets the point loops are written for, and the one they run on:
// the widest this processor has, chosen at first use. Every path gives the same bits.

namespace Pelora::Mirell::Core {

enum class VectorPath { Scalar, Sse2, Avx2 };

bool vectorPathSupported(VectorPath path);
VectorPath activeVectorPath();

// Runs the point loops on `path` from now on, so that tests can compare the paths.
// Returns false, and changes nothing, when this processor or build lacks the path.
bool forceVectorPath(VectorPath path);

} // namespace Pelora::Mirell::Core
