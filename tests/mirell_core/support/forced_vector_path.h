#pragma once

// Runs the core's point loops on one vector path while it lives, then goes back to
// the path chosen before. Needs the core's private headers on the include path.

#include "vector_paths.h"

namespace CoreTest {

class ForcedVectorPath
{
public:
    using VectorPath = Pelora::Mirell::Core::VectorPath;

    // active() tells whether this processor and build have `path`; if not, nothing changes.
    explicit ForcedVectorPath(VectorPath path)
        : m_active(Pelora::Mirell::Core::forceVectorPath(path))
    {
    }
    ~ForcedVectorPath() { Pelora::Mirell::Core::forceVectorPath(m_before); }
    ForcedVectorPath(const ForcedVectorPath&) = delete;
    ForcedVectorPath& operator=(const ForcedVectorPath&) = delete;

    bool active() const { return m_active; }

private:
    VectorPath m_before = Pelora::Mirell::Core::activeVectorPath();
    bool m_active;
};

} // namespace CoreTest
