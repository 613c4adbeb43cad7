/*
 * Plays the queued motions side by side. StartMotion fades out what is already queued and appends
 * the new motion; DoUpdateMotion then updates the entries in queue order, reports their events and
 * removes those that have finished. The queue owns its entries, so a pointer from
 * GetMotionQueueEntry lasts only until its entry is removed.
 */
#include "mirell_framework/motion/mirell_motion_queue_manager.h"

#include "mirell_framework/framework/mirell_new.h"
#include "mirell_framework/motion/a_mirell_motion.h"

namespace Pelora::Mirell::Framework {

MirellMotionQueueManager::~MirellMotionQueueManager()
{
    for (MirellMotionQueueEntry* entry : m_motions)
        mrlDelete(entry);
}

MirellMotionQueueEntryHandle MirellMotionQueueManager::StartMotion(AMirellMotion* motion, bool autoDelete,
                                                                   float userTimeSeconds)
{
    if (!motion)
        return InvalidMotionQueueEntryHandle;
    // Runs before the new entry is appended, so that one does not fade itself out. Each older
    // motion uses its own fade-out time.
    for (MirellMotionQueueEntry* entry : m_motions) {
        if (entry->GetMotion())
            entry->StartFadeOut(entry->GetMotion()->GetFadeOutTime(), userTimeSeconds);
    }
    MirellMotionQueueEntry* entry = mrlNew<MirellMotionQueueEntry>(motion, autoDelete);
    if (!entry)
        return InvalidMotionQueueEntryHandle;
    m_motions.PushBack(entry);
    return entry->GetHandle();
}

bool MirellMotionQueueManager::DoUpdateMotion(MirellModel* model, float userTimeSeconds)
{
    bool updated = false;
    // By index: an event callback may start motions, which appends entries.
    for (int i = 0; i < m_motions.GetSize();) {
        MirellMotionQueueEntry* entry = m_motions[i];
        AMirellMotion* motion = entry->GetMotion();
        if (!motion) {
            // The index stays, because the next entry moves into this slot.
            RemoveEntry(i);
            continue;
        }
        motion->UpdateParameters(model, entry, userTimeSeconds);
        updated = true;

        // Both times count from the entry's start: started at 10, last checked at 10.5 and now at
        // 10.75, it asks for events between 0.5 and 0.75.
        const mrlVector<const mrlString*>& fired = motion->GetFiredEvent(
            entry->GetLastCheckEventTime() - entry->GetStartTime(), userTimeSeconds - entry->GetStartTime());
        // The callback is tested before each event, since it may clear itself through
        // SetEventCallback.
        for (int k = 0; m_eventCallback && k < fired.GetSize(); ++k)
            m_eventCallback(this, *fired[k], m_eventCustomData);
        entry->SetLastCheckEventTime(userTimeSeconds);

        if (entry->IsFinished()) {
            RemoveEntry(i);
        } else {
            ++i;
        }
    }
    return updated;
}

bool MirellMotionQueueManager::IsFinished()
{
    // Entries without a motion are removed on the way, while finished ones stay for
    // DoUpdateMotion. An empty queue counts as finished.
    for (int i = 0; i < m_motions.GetSize();) {
        if (!m_motions[i]->GetMotion()) {
            RemoveEntry(i);
            continue;
        }
        if (!m_motions[i]->IsFinished())
            return false;
        ++i;
    }
    return true;
}

void MirellMotionQueueManager::RemoveEntry(int index)
{
    mrlDelete(m_motions[index]);
    m_motions.Remove(index);
}

MirellMotionQueueEntry* MirellMotionQueueManager::GetMotionQueueEntry(MirellMotionQueueEntryHandle handle) const
{
    for (MirellMotionQueueEntry* entry : m_motions) {
        if (entry->GetHandle() == handle)
            return entry;
    }
    return nullptr;
}

void MirellMotionQueueManager::SetEventCallback(MirellMotionEventFunction callback, void* customData)
{
    m_eventCallback = callback;
    m_eventCustomData = customData;
}

} // namespace Pelora::Mirell::Framework
