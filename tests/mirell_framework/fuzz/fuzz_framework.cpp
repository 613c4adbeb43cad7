/*
 * Every fuzz input calls this first; once the framework is initialized, the call returns early.
 */
#include "fuzz_framework.h"

#include "mirell_framework/framework/mirell_framework.h"
#include "mirell_framework/framework/mirell_system_allocator.h"

namespace FrameworkFuzz {

void startFrameworkOnce()
{
    using namespace Pelora::Mirell::Framework;
    // Static, so the pointer given to StartUp stays valid after this function returns.
    static MirellSystemAllocator allocator;
    if (MirellFramework::IsInitialized())
        return;
    MirellFramework::StartUp(&allocator, nullptr);
    MirellFramework::Initialize();
}

} // namespace FrameworkFuzz
