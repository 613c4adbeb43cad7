#include "mirell_framework/id/mirell_id_index.h"

#include "mirell_framework/framework/mirell_framework.h"

#include <cstdint>

namespace Pelora::Mirell::Framework {
namespace {

constexpr std::size_t firstSize = 16;

} // namespace

MirellIdIndex::~MirellIdIndex()
{
    MirellFramework::Deallocate(m_slots);
}

std::size_t MirellIdIndex::SlotOf(MirellIdHandle id) const
{
    // Addresses differ mostly in their middle bits; multiplying spreads them.
    const auto address = std::uint64_t(reinterpret_cast<std::uintptr_t>(id));
    std::size_t slot = std::size_t((address * 0x9e3779b97f4a7c15ULL) >> 32) & (m_size - 1);
    while (m_slots[slot].id && m_slots[slot].id != id)
        slot = (slot + 1) & (m_size - 1);
    return slot;
}

int MirellIdIndex::Find(MirellIdHandle id) const
{
    if (m_count == 0)
        return -1;
    const Slot& slot = m_slots[SlotOf(id)];
    return slot.id ? slot.index : -1;
}

void MirellIdIndex::Insert(MirellIdHandle id, int index)
{
    if (!m_whole || !id)
        return;
    if (2 * (m_count + 1) > m_size && !Grow()) {
        m_whole = false;
        return;
    }
    Slot& slot = m_slots[SlotOf(id)];
    if (slot.id)
        return;
    slot = {id, index};
    ++m_count;
}

bool MirellIdIndex::Grow()
{
    const std::size_t size = m_size == 0 ? firstSize : 2 * m_size;
    auto* slots = static_cast<Slot*>(MirellFramework::Allocate(sizeof(Slot) * size));
    if (!slots)
        return false;
    for (std::size_t i = 0; i < size; ++i)
        slots[i] = {nullptr, -1};
    Slot* old = m_slots;
    const std::size_t oldSize = m_size;
    m_slots = slots;
    m_size = size;
    for (std::size_t i = 0; i < oldSize; ++i) {
        if (old[i].id)
            m_slots[SlotOf(old[i].id)] = old[i];
    }
    MirellFramework::Deallocate(old);
    return true;
}

} // namespace Pelora::Mirell::Framework
