#pragma once

// Process-wide state of the framework layer: the allocator, the start-up options
// and the id manager. Start-up and initialisation happen once, on one thread,
// before any other framework class is used; nothing here is ever torn down.
// Nothing throws.

#include "mirell_framework/framework/mirell_allocator.h"

#include <mirell_core/compiler_attributes.h>
#include <mirell_core/mirell_core.h>

#include <cstddef>

namespace Pelora::Mirell::Framework {

class MirellIdManager;

// Message levels; a message goes out when its level is at least the logging level.
enum MirellLogLevel : int {
    MirellLogLevel_Verbose = 0,
    MirellLogLevel_Debug = 1,
    MirellLogLevel_Info = 2,
    MirellLogLevel_Warning = 3,
    MirellLogLevel_Error = 4,
    MirellLogLevel_Off = 5,
};

class MirellFramework
{
public:
    struct Option
    {
        Core::mrlLogSink LogFunction = nullptr;
        int LoggingLevel = MirellLogLevel_Off;
    };

    // Keeps the allocator and options (neither is owned, nor copied; both must
    // outlive every use of the framework) and installs the options' log function
    // as the core's sink. Without options the framework logs nothing and the
    // core's sink stays as it was.
    // Returns false, with a warning, when `allocator` is null; then the framework
    // stays unstarted and a later call may try again. Once started, further calls
    // return true and ignore their arguments.
    static bool StartUp(IMirellAllocator* allocator, const Option* option = nullptr);
    // Creates the id manager and the shared values of the JSON reader. Needs a
    // successful StartUp (else a warning and nothing happens); a second call
    // warns and changes nothing. Ids, models and JSON values need it.
    static void Initialize();

    static bool IsStarted();
    static bool IsInitialized();
    // Null before Initialize; owned by the framework.
    static MirellIdManager* GetIdManager();

    // The started allocator's memory, or null (also before StartUp). Deallocating
    // null does nothing; memory must go back through the matching function.
    static void* Allocate(std::size_t size);
    static void Deallocate(void* memory);
    static void* AllocateAligned(std::size_t size, std::size_t alignment);
    static void DeallocateAligned(void* alignedMemory);

    // Formats printf-style into 256 bytes and hands the text to the core's log
    // sink when `level` passes the logging level.
    static void Log(int level, const char* format, ...) MRL_PRINTF_FORMAT(2, 3);

    MirellFramework() = delete;
};

} // namespace Pelora::Mirell::Framework
