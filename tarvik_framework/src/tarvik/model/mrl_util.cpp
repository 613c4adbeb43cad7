/*
 * Creates mocs and models directly on the core, each inside a block allocated here. The core
 * builds the object within that block, so the block must live as long as the object, and a failed
 * step releases it before throwing.
 */
#include "tarvik/model/mrl_util.h"

#include "tarvik/framework/core_error_line.h"
#include "tarvik/framework/exception.h"

#include <mirell_core/aligned_memory.h>

#include <cstring>
#include <stdexcept>

namespace Pelora::Tarvik::Framework::MrlUtil {

void release(void* aligned)
{
    Mirell::Core::freeAligned(aligned);
}

Mirell::Core::mrlMoc* mallocMoc(const void* data, std::uint64_t size)
{
    if (!data)
        TARVIK_THROW("Invalid moc! Buffer is null!", "");
    if (size == 0)
        TARVIK_THROW("Invalid moc! Size is zero!", "");
    // The size test comes first, so memcmp does not read past a buffer shorter than 4 bytes.
    if (size < 4 || std::memcmp(data, "MOC3", 4) != 0)
        TARVIK_THROW("Invalid moc! Invalid signature!", "");
    void* copy = Mirell::Core::allocateAligned(std::size_t(size), Mirell::Core::mrlMocAlignment);
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, data, std::size_t(size));
    // Drops an older log line, so the reason reported below comes from this revival.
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
    // The size depends on the moc, so it is asked for each time.
    const unsigned int size = Mirell::Core::mrlGetSizeofModel(moc);
    void* block = Mirell::Core::allocateAligned(size, Mirell::Core::mrlModelAlignment);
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
