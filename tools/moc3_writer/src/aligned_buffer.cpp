#include "moc3_writer/aligned_buffer.h"

#include <mirell_core/aligned_memory.h>

#include <cstring>
#include <new>

namespace Moc3Writer {

void AlignedBuffer::Release::operator()(std::uint8_t* memory) const
{
    Pelora::Mirell::Core::freeAligned(memory);
}

AlignedBuffer::AlignedBuffer(const FileBytes& bytes)
    : m_size((bytes.size() + alignment - 1) / alignment * alignment)
{
    // Never ask for 0 bytes, so that data() is a valid aligned address even when empty.
    auto* memory =
        static_cast<std::uint8_t*>(Pelora::Mirell::Core::allocateAligned(m_size == 0 ? alignment : m_size, alignment));
    if (memory == nullptr)
        throw std::bad_alloc();
    m_memory.reset(memory);
    std::memset(memory, 0, m_size);
    if (!bytes.empty())
        std::memcpy(memory, bytes.data(), bytes.size());
}

} // namespace Moc3Writer
