#include "tarvik/framework/default_allocator.h"

#include "tarvik/framework/core_error_line.h"

#include <mirell_core/aligned_memory.h>

#include <cstdio>
#include <cstdlib>

namespace Pelora::Mirell::Framework::Ex::Stage2 {
namespace {

void printLine(const char* message)
{
    std::printf("%s\n", message);
    std::fflush(stdout);
    Pelora::Tarvik::Framework::noteLogLine(message);
}

} // namespace

DefaultAllocator::DefaultAllocator()
    : m_option{printLine, MirellLogLevel_Verbose}
    , m_random(5489u)
{
}

void* DefaultAllocator::Allocate(std::size_t size)
{
    return std::malloc(size);
}

void DefaultAllocator::Deallocate(void* memory)
{
    std::free(memory);
}

void* DefaultAllocator::AllocateAligned(std::size_t size, std::size_t alignment)
{
    return Core::allocateAligned(size, alignment);
}

void DefaultAllocator::DeallocateAligned(void* alignedMemory)
{
    Core::freeAligned(alignedMemory);
}

} // namespace Pelora::Mirell::Framework::Ex::Stage2
