#pragma once

// Objects of the framework layer live in memory from the framework's allocator.

#include "mirell_framework/framework/mirell_framework.h"

#include <new>
#include <utility>

namespace Pelora::Mirell::Framework {

// A new T in framework memory, or null when the allocator gives none.
template <typename T, typename... Arguments>
T* mrlNew(Arguments&&... arguments)
{
    void* memory = MirellFramework::Allocate(sizeof(T));
    return memory ? new (memory) T(std::forward<Arguments>(arguments)...) : nullptr;
}

template <typename T>
void mrlDelete(T* object)
{
    if (!object)
        return;
    object->~T();
    MirellFramework::Deallocate(object);
}

} // namespace Pelora::Mirell::Framework
