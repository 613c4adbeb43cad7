#include "tarvik/framework/default_allocator.h"

#include "tarvik/framework/core_error_line.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Pelora::Mirell::Framework::Ex::Stage2 {
namespace {

void printLine(const char* message)
{
    std::printf("%s\n", message);
    std::fflush(stdout);
    Pelora::Tarvik::Framework::noteLogLine(message);
}

} // namespace

DefaultAllocator::DefaultAllocator() : m_option{printLine, MirellLogLevel_Verbose}, m_random(5489u) {}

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
    auto* raw = static_cast<std::uint8_t*>(std::malloc(size + alignment + 7));
    if (!raw)
        return nullptr;
    const std::uintptr_t afterHeader = reinterpret_cast<std::uintptr_t>(raw) + 8;
    const std::uintptr_t aligned = (afterHeader + alignment - 1) / alignment * alignment;
    std::memcpy(reinterpret_cast<void*>(aligned - 8), &raw, sizeof raw);
    return reinterpret_cast<void*>(aligned);
}

void DefaultAllocator::DeallocateAligned(void* alignedMemory)
{
    if (!alignedMemory)
        return;
    void* raw = nullptr;
    std::memcpy(&raw, static_cast<std::uint8_t*>(alignedMemory) - 8, sizeof raw);
    std::free(raw);
}

} // namespace Pelora::Mirell::Framework::Ex::Stage2
