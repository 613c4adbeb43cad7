#pragma once

#include "moc3_writer/moc3_writer.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Moc3Writer {

// A copy of file bytes at a 64-byte aligned address, zero-padded to a multiple of 64
// bytes: the form in which the model core takes a moc3 file.
class AlignedBuffer
{
public:
    static constexpr std::size_t alignment = 64;

    explicit AlignedBuffer(const FileBytes& bytes);

    std::uint8_t* data() { return m_memory.get(); }
    const std::uint8_t* data() const { return m_memory.get(); }
    std::size_t size() const { return m_size; }

private:
    struct Release
    {
        void operator()(std::uint8_t* memory) const;
    };

    std::size_t m_size;
    std::unique_ptr<std::uint8_t[], Release> m_memory;
};

} // namespace Moc3Writer
