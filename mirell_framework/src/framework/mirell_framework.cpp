/*
 * Holds the framework's single process-wide state and the entry points that use it. StartUp has to
 * succeed first, because it stores the allocator that the four allocation calls forward to.
 * Initialize refuses to run before that; it creates the shared JSON values and the id manager that
 * motions, expressions and models look ids up in. Log reads its threshold from the same state.
 */
#include "mirell_framework/framework/mirell_framework.h"

#include "mirell_framework/framework/mirell_new.h"
#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/utils/mirell_json.h"

#include <cstdarg>
#include <cstdio>

namespace Pelora::Mirell::Framework {
namespace {

struct FrameworkState
{
    bool started = false;
    bool initialized = false;
    IMirellAllocator* allocator = nullptr;
    const MirellFramework::Option* option = nullptr;
    MirellIdManager* idManager = nullptr;
};

FrameworkState g_state;

} // namespace

bool MirellFramework::StartUp(IMirellAllocator* allocator, const Option* option)
{
    if (g_state.started) {
        Log(MirellLogLevel_Info, "[MRL][I]MirellFramework::StartUp() is already done.\n");
        return true;
    }
    // The option is kept by pointer and read again on each Log call, so it must stay alive. It is
    // stored before the allocator check so that the warning about a missing allocator can already
    // reach the sink.
    g_state.option = option;
    if (option)
        Core::mrlSetLogSink(option->LogFunction);
    if (allocator) {
        g_state.allocator = allocator;
        g_state.started = true;
        // The top byte, the next byte and the low 16 bits print as separate fields: 0x05010002
        // gives 05.01.0002 (83951618).
        const unsigned int version = Core::mrlGetCoreVersion();
        Log(MirellLogLevel_Info, "[MRL][I]Pelora Mirell Core version: %02d.%02d.%04d (%d)\n", int(version >> 24),
            int((version >> 16) & 0xFF), int(version & 0xFFFF), int(version));
    } else {
        Log(MirellLogLevel_Warning, "[MRL][W]MirellFramework::StartUp() failed, need allocator instance.\n");
    }
    Log(MirellLogLevel_Info, "[MRL][I]MirellFramework::StartUp() is complete.\n");
    return g_state.started;
}

void MirellFramework::Initialize()
{
    if (!g_state.started) {
        Log(MirellLogLevel_Warning, "[MRL][W]MirellFramework is not started.\n");
        return;
    }
    if (g_state.initialized) {
        Log(MirellLogLevel_Warning, "[MRL][W]MirellFramework::Initialize() skipped, already initialized.\n");
        return;
    }
    // Both checks above return before this point, so a repeated call cannot create a second set of
    // shared values or replace an id manager whose ids are in use.
    Utils::Value::StaticInitialize();
    g_state.idManager = mrlNew<MirellIdManager>();
    g_state.initialized = true;
    Log(MirellLogLevel_Info, "[MRL][I]MirellFramework::Initialize() is complete.\n");
}

bool MirellFramework::IsStarted()
{
    return g_state.started;
}

bool MirellFramework::IsInitialized()
{
    return g_state.initialized;
}

MirellIdManager* MirellFramework::GetIdManager()
{
    return g_state.idManager;
}

void* MirellFramework::Allocate(std::size_t size)
{
    // Gives null until StartUp has stored an allocator, so callers have to test the result.
    return g_state.allocator ? g_state.allocator->Allocate(size) : nullptr;
}

void MirellFramework::Deallocate(void* memory)
{
    if (memory && g_state.allocator)
        g_state.allocator->Deallocate(memory);
}

void* MirellFramework::AllocateAligned(std::size_t size, std::size_t alignment)
{
    return g_state.allocator ? g_state.allocator->AllocateAligned(size, alignment) : nullptr;
}

void MirellFramework::DeallocateAligned(void* alignedMemory)
{
    if (alignedMemory && g_state.allocator)
        g_state.allocator->DeallocateAligned(alignedMemory);
}

void MirellFramework::Log(int level, const char* format, ...)
{
    const int loggingLevel = g_state.option ? g_state.option->LoggingLevel : MirellLogLevel_Off;
    const Core::mrlLogSink sink = Core::mrlGetLogSink();
    if (level < loggingLevel || !sink)
        return;
    // vsnprintf cuts the text to 255 characters plus the terminator, so a longer message loses its
    // tail.
    char buffer[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    sink(buffer);
}

} // namespace Pelora::Mirell::Framework
