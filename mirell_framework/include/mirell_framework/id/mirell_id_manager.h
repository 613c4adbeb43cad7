#pragma once

#include "mirell_framework/id/mirell_id.h"
#include "mirell_framework/type/mrl_vector.h"

namespace Pelora::Mirell::Framework {

// Interns ids. Ids are never removed.
class MirellIdManager
{
public:
    MirellIdManager() = default;
    MirellIdManager(const MirellIdManager&) = delete;
    MirellIdManager& operator=(const MirellIdManager&) = delete;
    ~MirellIdManager();

    // The id of `text`, created on first request; searched in creation order.
    const MirellId* GetId(const char* text);
    const MirellId* GetId(const mrlString& text);

private:
    mrlVector<MirellId*> m_ids;
};

} // namespace Pelora::Mirell::Framework
