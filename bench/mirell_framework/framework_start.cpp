/*
 * Brings the framework up on the first call; later calls find it initialised and leave it alone.
 */
#include "framework_start.h"

#include <mirell_framework/framework/mirell_framework.h>
#include <mirell_framework/framework/mirell_system_allocator.h>

namespace AnimationBench {

using namespace Pelora::Mirell::Framework;

void startFramework()
{
    // Static because the framework is handed its address and stays in use after this function
    // returns.
    static MirellSystemAllocator allocator;
    if (!MirellFramework::IsInitialized()) {
        MirellFramework::StartUp(&allocator, nullptr);
        MirellFramework::Initialize();
    }
}

} // namespace AnimationBench
