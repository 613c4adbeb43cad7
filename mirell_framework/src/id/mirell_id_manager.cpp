#include "mirell_framework/id/mirell_id_manager.h"

#include "mirell_framework/framework/mirell_new.h"

#include <chrono>
#include <cstring>

namespace Pelora::Mirell::Framework {
namespace {

constexpr std::size_t firstIndexSize = 64;

// The finishing step of a well-known 64-bit mixer: every input bit reaches every
// output bit.
std::uint64_t mixed(std::uint64_t value)
{
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

bool hasText(const MirellId* id, const char* text, std::size_t length)
{
    const mrlString& own = id->GetString();
    return std::size_t(own.GetLength()) == length && std::memcmp(own.GetRawString(), text, length) == 0;
}

} // namespace

MirellIdManager::MirellIdManager()
    : m_seed(mixed(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
                   ^ std::uint64_t(reinterpret_cast<std::uintptr_t>(this))))
{
}

MirellIdManager::~MirellIdManager()
{
    for (MirellId* id : m_ids)
        mrlDelete(id);
    MirellFramework::Deallocate(m_index);
}

std::uint64_t MirellIdManager::HashOf(const char* text, std::size_t length) const
{
    std::uint64_t hash = m_seed ^ length;
    for (std::size_t i = 0; i < length; i += 8) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, text + i, length - i < 8 ? length - i : 8);
        hash = mixed(hash ^ chunk);
    }
    return hash;
}

void MirellIdManager::GrowIndex()
{
    const std::size_t size = m_indexSize == 0 ? firstIndexSize : 2 * m_indexSize;
    auto** index = static_cast<MirellId**>(MirellFramework::Allocate(sizeof(MirellId*) * size));
    if (!index)
        return;
    std::memset(static_cast<void*>(index), 0, sizeof(MirellId*) * size);
    for (MirellId* id : m_ids) {
        const mrlString& text = id->GetString();
        std::size_t slot = HashOf(text.GetRawString(), std::size_t(text.GetLength())) & (size - 1);
        while (index[slot])
            slot = (slot + 1) & (size - 1);
        index[slot] = id;
    }
    MirellFramework::Deallocate(m_index);
    m_index = index;
    m_indexSize = size;
}

MirellId* MirellIdManager::Append(const char* text)
{
    MirellId* id = mrlNew<MirellId>(text);
    if (id)
        m_ids.PushBack(id);
    return id;
}

const MirellId* MirellIdManager::GetId(const char* text)
{
    const std::size_t length = std::strlen(text);
    if (2 * (std::size_t(m_ids.GetSize()) + 1) > m_indexSize)
        GrowIndex();
    if (2 * (std::size_t(m_ids.GetSize()) + 1) > m_indexSize) {
        // Without memory for a larger index the list is searched in turn.
        for (MirellId* id : m_ids) {
            if (hasText(id, text, length))
                return id;
        }
        return Append(text);
    }
    std::size_t slot = HashOf(text, length) & (m_indexSize - 1);
    for (; m_index[slot]; slot = (slot + 1) & (m_indexSize - 1)) {
        if (hasText(m_index[slot], text, length))
            return m_index[slot];
    }
    m_index[slot] = Append(text);
    return m_index[slot];
}

const MirellId* MirellIdManager::GetId(const mrlString& text)
{
    return GetId(text.GetRawString());
}

} // namespace Pelora::Mirell::Framework
