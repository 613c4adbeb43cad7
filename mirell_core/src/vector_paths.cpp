/*
 * Keeps the chosen path in one function-local static, which activeVectorPath reads and
 * forceVectorPath overwrites once vectorPathSupported accepts the new value.
 */
#include "vector_paths.h"

namespace Pelora::Mirell::Core {
namespace {

VectorPath widestSupported()
{
    if (vectorPathSupported(VectorPath::Avx2))
        return VectorPath::Avx2;
    if (vectorPathSupported(VectorPath::Sse2))
        return VectorPath::Sse2;
    return VectorPath::Scalar;
}

VectorPath& chosenPath()
{
    // Probed on the first call only, even if forceVectorPath makes it and then replaces the
    // result.
    static VectorPath path = widestSupported();
    return path;
}

} // namespace

bool vectorPathSupported(VectorPath path)
{
    switch (path) {
    case VectorPath::Scalar: return true;
    case VectorPath::Sse2:
#if defined(__SSE2__)
        return true;
#else
        return false;
#endif
    case VectorPath::Avx2:
#if defined(MRL_AVX2_PATH)
        // The build having this path is not enough, so the running processor is asked too.
        return __builtin_cpu_supports("avx2");
#else
        return false;
#endif
    }
    return false;
}

VectorPath activeVectorPath()
{
    return chosenPath();
}

bool forceVectorPath(VectorPath path)
{
    if (!vectorPathSupported(path))
        return false;
    chosenPath() = path;
    return true;
}

} // namespace Pelora::Mirell::Core
