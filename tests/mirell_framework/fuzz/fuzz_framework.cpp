#include "fuzz_framework.h"

#include "mirell_framework/framework/mirell_framework.h"

#include <cstdlib>

namespace FrameworkFuzz {
namespace {

class SystemAllocator : public Pelora::Mirell::Framework::IMirellAllocator
{
public:
    void* Allocate(std::size_t size) override { return std::malloc(size); }
    void Deallocate(void* memory) override { std::free(memory); }
    void* AllocateAligned(std::size_t size, std::size_t alignment) override
    {
        return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    }
    void DeallocateAligned(void* memory) override { std::free(memory); }
};

} // namespace

void startFrameworkOnce()
{
    using namespace Pelora::Mirell::Framework;
    static SystemAllocator allocator;
    if (MirellFramework::IsInitialized())
        return;
    MirellFramework::StartUp(&allocator, nullptr);
    MirellFramework::Initialize();
}

} // namespace FrameworkFuzz
