#pragma once

// The memory of the values of one parsed document. Values are placed one after
// another in large blocks of framework memory, and all the blocks go back at once
// when the arena goes. The arena runs no destructors: whoever owns a value ends it
// before the arena goes (see DeleteValue).

#include <cstddef>
#include <new>
#include <utility>

namespace Pelora::Mirell::Framework::Utils {

class ValueArena
{
public:
    ValueArena() = default;
    // Takes over the blocks of `other`, which is left empty.
    ValueArena(ValueArena&& other) noexcept;
    ValueArena(const ValueArena&) = delete;
    ValueArena& operator=(const ValueArena&) = delete;
    ValueArena& operator=(ValueArena&&) = delete;
    ~ValueArena();

    // A new T in the arena, or null when the framework's allocator gives no memory.
    template <typename T, typename... Arguments>
    T* Create(Arguments&&... arguments)
    {
        void* memory = Allocate(sizeof(T), alignof(T));
        return memory ? new (memory) T(std::forward<Arguments>(arguments)...) : nullptr;
    }

    // `size` bytes aligned to `alignment`, or null when the framework's allocator
    // gives no memory.
    void* Allocate(std::size_t size, std::size_t alignment);

private:
    struct Block;

    Block* m_newest = nullptr;
    // The unused rest of the newest block.
    char* m_free = nullptr;
    char* m_end = nullptr;
};

} // namespace Pelora::Mirell::Framework::Utils
