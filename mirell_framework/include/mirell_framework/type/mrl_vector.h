#pragma once

// A growable array in framework memory. Items are moved to a new array by copying
// their bytes, so item types must not point into themselves.
//
// Growing needs a started framework whose allocator gives the memory: a null
// from it is not survived. Growing moves the items, so pointers and references
// to them (and GetPtr) last only until the next PushBack, Reserve or Resize.
// Indices are not checked. Nothing throws.

#include "mirell_framework/framework/mirell_framework.h"

#include <cstring>
#include <new>

namespace Pelora::Mirell::Framework {

template <typename T>
class mrlVector
{
public:
    mrlVector() = default;
    mrlVector(const mrlVector& other) { *this = other; }
    mrlVector& operator=(const mrlVector& other)
    {
        if (this == &other)
            return *this;
        Clear();
        Reserve(other.m_count);
        for (int i = 0; i < other.m_count; ++i)
            new (&m_items[i]) T(other.m_items[i]);
        m_count = other.m_count;
        return *this;
    }
    virtual ~mrlVector()
    {
        Clear();
        MirellFramework::Deallocate(m_items);
    }

    int GetSize() const { return m_count; }
    int GetCapacity() const { return m_capacity; }
    T& operator[](int index) { return m_items[index]; }
    const T& operator[](int index) const { return m_items[index]; }
    T* GetPtr() { return m_items; }
    const T* GetPtr() const { return m_items; }
    T* begin() { return m_items; }
    T* end() { return m_items + m_count; }
    const T* begin() const { return m_items; }
    const T* end() const { return m_items + m_count; }

    // Grows to 10 items when empty, else to twice the capacity.
    void PushBack(const T& value)
    {
        if (m_count == m_capacity)
            Grow(m_capacity == 0 ? 10 : 2 * m_capacity);
        new (&m_items[m_count]) T(value);
        ++m_count;
    }

    // Capacity becomes exactly `capacity` when it is smaller.
    void Reserve(int capacity)
    {
        if (capacity > m_capacity)
            Grow(capacity);
    }

    // `count` items: new ones are copies of `value`, surplus ones are destroyed.
    void Resize(int count, const T& value = T())
    {
        Reserve(count);
        for (int i = m_count; i < count; ++i)
            new (&m_items[i]) T(value);
        for (int i = count; i < m_count; ++i)
            m_items[i].~T();
        m_count = count;
    }

    void Remove(int index)
    {
        m_items[index].~T();
        std::memmove(static_cast<void*>(m_items + index), m_items + index + 1,
                     sizeof(T) * std::size_t(m_count - index - 1));
        --m_count;
    }

    void Clear()
    {
        for (int i = 0; i < m_count; ++i)
            m_items[i].~T();
        m_count = 0;
    }

private:
    void Grow(int capacity)
    {
        T* items = static_cast<T*>(MirellFramework::Allocate(sizeof(T) * std::size_t(capacity)));
        if (m_count > 0)
            std::memcpy(static_cast<void*>(items), m_items, sizeof(T) * std::size_t(m_count));
        MirellFramework::Deallocate(m_items);
        m_items = items;
        m_capacity = capacity;
    }

    T* m_items = nullptr;
    int m_count = 0;
    int m_capacity = 0;
};

} // namespace Pelora::Mirell::Framework
