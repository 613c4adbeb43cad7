#pragma once

// Plays motions: keeps the playing entries in start order, updates each once per
// frame, deletes finished ones and hands fired user-data events to a callback.
// Starting a motion fades out everything already playing, so motions cross-fade.

#include "mirell_framework/motion/mirell_motion_queue_entry.h"
#include "mirell_framework/type/mrl_string.h"
#include "mirell_framework/type/mrl_vector.h"

namespace Pelora::Mirell::Framework {

class AMirellMotion;
class MirellModel;

class MirellMotionQueueManager
{
public:
    using MirellMotionEventFunction = void (*)(const MirellMotionQueueManager* caller, const mrlString& eventValue,
                                               void* customData);

    MirellMotionQueueManager() = default;
    MirellMotionQueueManager(const MirellMotionQueueManager&) = delete;
    MirellMotionQueueManager& operator=(const MirellMotionQueueManager&) = delete;
    // Deletes every entry, and with it every motion started with auto-delete.
    virtual ~MirellMotionQueueManager();

    // Updates every entry at `userTimeSeconds` and deletes those that finished or
    // whose motion was detached; true when any entry was updated.
    virtual bool DoUpdateMotion(MirellModel* model, float userTimeSeconds);

    // Fades out every playing entry from `userTimeSeconds` on and queues `motion`,
    // which starts at its first update. InvalidMotionQueueEntryHandle for a null motion.
    // With `autoDelete` the queue owns the motion and deletes it with its entry;
    // without, the caller keeps it alive while it plays, or detaches it from its
    // entry (SetMotion(nullptr)) before deleting it.
    MirellMotionQueueEntryHandle StartMotion(AMirellMotion* motion, bool autoDelete, float userTimeSeconds);

    // True when no entry is still playing; drops entries whose motion was detached.
    bool IsFinished();

    // The entry of a playback, or null once it has been deleted.
    MirellMotionQueueEntry* GetMotionQueueEntry(MirellMotionQueueEntryHandle handle) const;

    void SetEventCallback(MirellMotionEventFunction callback, void* customData = nullptr);

    // The manager's clock: the sum of every elapsed time it was given.
    float GetUserTimeSeconds() const { return m_userTimeSeconds; }

protected:
    float m_userTimeSeconds = 0.0f;

private:
    void RemoveEntry(int index);

    mrlVector<MirellMotionQueueEntry*> m_motions;
    MirellMotionEventFunction m_eventCallback = nullptr;
    void* m_eventCustomData = nullptr;
};

} // namespace Pelora::Mirell::Framework
