/*
 * Interns id texts: the first request for a text creates its MirellId and later requests return
 * the same pointer, so ids can be compared by address. The manager owns them until it is
 * destroyed.
 */
#include "mirell_framework/id/mirell_id_manager.h"

#include "mirell_framework/framework/mirell_new.h"

namespace Pelora::Mirell::Framework {

MirellIdManager::~MirellIdManager()
{
    for (MirellId* id : m_ids)
        mrlDelete(id);
}

const MirellId* MirellIdManager::GetId(const char* text)
{
    for (MirellId* id : m_ids) {
        if (id->GetString() == text)
            return id;
    }
    MirellId* id = mrlNew<MirellId>(text);
    m_ids.PushBack(id);
    return id;
}

const MirellId* MirellIdManager::GetId(const mrlString& text)
{
    return GetId(text.GetRawString());
}

} // namespace Pelora::Mirell::Framework
