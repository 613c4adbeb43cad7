#include "tarvik/model/mrl_util.h"

#include "tarvik/framework/core_error_line.h"
#include "tarvik/framework/exception.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace Pelora::Tarvik::Framework::MrlUtil {
namespace {

// `size` bytes at the first `alignment` boundary at least 8 bytes into a malloc
// block of size + alignment + 7 bytes, the block's address stored just before.
void* alignedBlock(std::uint64_t size, std::uintptr_t alignment)
{
    auto* raw = static_cast<std::uint8_t*>(std::malloc(std::size_t(size + alignment + 7)));
    if (!raw)
        return nullptr;
    const std::uintptr_t aligned = (reinterpret_cast<std::uintptr_t>(raw) + 8 + alignment - 1) / alignment * alignment;
    std::memcpy(reinterpret_cast<void*>(aligned - 8), &raw, sizeof raw);
    return reinterpret_cast<void*>(aligned);
}

} // namespace

void release(void* aligned)
{
    if (!aligned)
        return;
    void* raw = nullptr;
    std::memcpy(&raw, static_cast<std::uint8_t*>(aligned) - 8, sizeof raw);
    std::free(raw);
}

Mirell::Core::mrlMoc* mallocMoc(const void* data, std::uint64_t size)
{
    if (!data)
        TARVIK_THROW("Invalid moc! Buffer is null!", "");
    if (size == 0)
        TARVIK_THROW("Invalid moc! Size is zero!", "");
    if (size < 4 || std::memcmp(data, "MOC3", 4) != 0)
        TARVIK_THROW("Invalid moc! Invalid signature!", "");
    void* copy = alignedBlock(size, Mirell::Core::mrlMocAlignment);
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, data, std::size_t(size));
    takeCoreErrorLine();
    Mirell::Core::mrlMoc* moc = Mirell::Core::mrlReviveMocInPlace(copy, static_cast<unsigned int>(size));
    if (!moc) {
        release(copy);
        TARVIK_THROW_BECAUSE("Invalid moc! Failed to mrlReviveMocInPlace!", "日本語のヒント", takeCoreErrorLine());
    }
    return moc;
}

Mirell::Core::mrlModel* createModel(Mirell::Core::mrlMoc* moc)
{
    if (!moc)
        TARVIK_THROW("Invalid Moc", "");
    const unsigned int size = Mirell::Core::mrlGetSizeofModel(moc);
    void* block = alignedBlock(size, Mirell::Core::mrlModelAlignment);
    if (!block)
        throw std::bad_alloc();
    Mirell::Core::mrlModel* model = Mirell::Core::mrlInitializeModelInPlace(moc, block, size);
    if (!model) {
        release(block);
        throw std::runtime_error("Invalid Model");
    }
    return model;
}

} // namespace Pelora::Tarvik::Framework::MrlUtil
