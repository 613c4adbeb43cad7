#pragma once

// A hash table from id handles to indices, for finding the index of an id among
// many in constant time. Handles are addresses, which no file chooses.

#include "mirell_framework/id/mirell_id.h"

#include <cstddef>

namespace Pelora::Mirell::Framework {

class MirellIdIndex
{
public:
    MirellIdIndex() = default;
    MirellIdIndex(const MirellIdIndex&) = delete;
    MirellIdIndex& operator=(const MirellIdIndex&) = delete;
    ~MirellIdIndex();

    // The index kept for `id`, or -1.
    int Find(MirellIdHandle id) const;
    // Keeps `index` for `id` unless it has one already.
    void Insert(MirellIdHandle id, int index);
    // False once an insertion found no memory: then Find misses ids, and the
    // caller must search its own lists.
    bool IsWhole() const { return m_whole; }

private:
    struct Slot
    {
        MirellIdHandle id;
        int index;
    };

    std::size_t SlotOf(MirellIdHandle id) const;
    bool Grow();

    Slot* m_slots = nullptr; // a free slot has a null id
    std::size_t m_size = 0;  // a power of two, at least twice m_count
    std::size_t m_count = 0;
    bool m_whole = true;
};

} // namespace Pelora::Mirell::Framework
