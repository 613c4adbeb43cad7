#pragma once

// A small map in framework memory: pairs in insertion order, found by a linear
// search with ==. Pairs move by copying their bytes, like mrlVector items, and
// it grows on the same terms: a started framework, references that last until
// the next key is added, nothing thrown.

#include "mirell_framework/framework/mirell_framework.h"

#include <cstring>
#include <new>

namespace Pelora::Mirell::Framework {

template <typename K, typename V>
class mrlPair
{
public:
    mrlPair()
        : First()
        , Second()
    {
    }
    mrlPair(const K& key, const V& value)
        : First(key)
        , Second(value)
    {
    }
    virtual ~mrlPair() = default;

    K First;
    V Second;
};

template <typename K, typename V>
class mrlMap
{
public:
    mrlMap() = default;
    mrlMap(const mrlMap&) = delete;
    mrlMap& operator=(const mrlMap&) = delete;
    virtual ~mrlMap()
    {
        Clear();
        MirellFramework::Deallocate(m_pairs);
        if (m_spare) {
            m_spare->~V();
            MirellFramework::Deallocate(m_spare);
        }
    }

    int GetSize() const { return m_count; }
    mrlPair<K, V>* begin() { return m_pairs; }
    mrlPair<K, V>* end() { return m_pairs + m_count; }
    const mrlPair<K, V>* begin() const { return m_pairs; }
    const mrlPair<K, V>* end() const { return m_pairs + m_count; }

    bool IsExist(const K& key) const { return Find(key) >= 0; }

    // The value of `key`; a missing key is appended with a zero value first.
    V& operator[](const K& key)
    {
        const int found = Find(key);
        if (found >= 0)
            return m_pairs[found].Second;
        AppendKey(key);
        return m_pairs[m_count - 1].Second;
    }

    // The value of `key`, or a spare zero value when it is missing; never changes the map.
    const V& operator[](const K& key) const
    {
        const int found = Find(key);
        if (found >= 0)
            return m_pairs[found].Second;
        if (!m_spare)
            m_spare = new (MirellFramework::Allocate(sizeof(V))) V();
        return *m_spare;
    }

    // Appends `key` with a zero value, growing to 10 pairs when empty, else to twice
    // the capacity.
    void AppendKey(const K& key)
    {
        if (m_count == m_capacity)
            Grow(m_capacity == 0 ? 10 : 2 * m_capacity);
        new (&m_pairs[m_count]) mrlPair<K, V>(key, V());
        ++m_count;
    }

    // Capacity becomes exactly `capacity` when it is smaller.
    void Reserve(int capacity)
    {
        if (capacity > m_capacity)
            Grow(capacity);
    }

    void Clear()
    {
        for (int i = 0; i < m_count; ++i)
            m_pairs[i].~mrlPair<K, V>();
        m_count = 0;
    }

private:
    int Find(const K& key) const
    {
        for (int i = 0; i < m_count; ++i) {
            if (m_pairs[i].First == key)
                return i;
        }
        return -1;
    }

    void Grow(int capacity)
    {
        auto* pairs =
            static_cast<mrlPair<K, V>*>(MirellFramework::Allocate(sizeof(mrlPair<K, V>) * std::size_t(capacity)));
        if (m_count > 0)
            std::memcpy(static_cast<void*>(pairs), m_pairs, sizeof(mrlPair<K, V>) * std::size_t(m_count));
        MirellFramework::Deallocate(m_pairs);
        m_pairs = pairs;
        m_capacity = capacity;
    }

    mrlPair<K, V>* m_pairs = nullptr;
    mutable V* m_spare = nullptr;
    int m_count = 0;
    int m_capacity = 0;
};

} // namespace Pelora::Mirell::Framework
