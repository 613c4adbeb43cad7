#pragma once

#include "mirell_framework/id/mirell_id.h"
#include "mirell_framework/type/mrl_vector.h"

#include <cstddef>
#include <cstdint>

namespace Pelora::Mirell::Framework {

// Interns ids. Ids are never removed; they are kept in creation order and found
// through a hash index beside that list, so that a file of many distinct ids
// loads in linear time.
class MirellIdManager
{
public:
    MirellIdManager();
    MirellIdManager(const MirellIdManager&) = delete;
    MirellIdManager& operator=(const MirellIdManager&) = delete;
    ~MirellIdManager();

    // The id of `text` (NUL-terminated), created on first request; null only when
    // memory runs out. Ids belong to the manager and live as long as it does,
    // which for the framework's manager is the rest of the process.
    const MirellId* GetId(const char* text);
    const MirellId* GetId(const mrlString& text);

private:
    // A new id at the end of the list, or null when there is no memory for one.
    MirellId* Append(const char* text);
    std::uint64_t HashOf(const char* text, std::size_t length) const;
    // Makes the index twice as large, or keeps it when there is no memory for that.
    void GrowIndex();

    mrlVector<MirellId*> m_ids;
    // Open addressing over m_ids; a slot is null when free. Its size is a power of
    // two, at least twice the number of ids.
    MirellId** m_index = nullptr;
    std::size_t m_indexSize = 0;
    // Differs from run to run, so that no file can choose texts that all fall on
    // the same slots.
    std::uint64_t m_seed;
};

} // namespace Pelora::Mirell::Framework
