#pragma once

// One playback of a motion in a queue manager: when it started, when it ends and
// the fade weight of its last update.

#include <cstdint>

namespace Pelora::Mirell::Framework {

class AMirellMotion;

// Identifies a playback while its entry exists: the entry's own address.
using MirellMotionQueueEntryHandle = std::intptr_t;
constexpr MirellMotionQueueEntryHandle InvalidMotionQueueEntryHandle = -1;

class MirellMotionQueueEntry
{
public:
    // With `autoDelete`, deleting the entry deletes `motion` too.
    MirellMotionQueueEntry(AMirellMotion* motion, bool autoDelete);
    MirellMotionQueueEntry(const MirellMotionQueueEntry&) = delete;
    MirellMotionQueueEntry& operator=(const MirellMotionQueueEntry&) = delete;
    virtual ~MirellMotionQueueEntry();

    bool IsAutoDelete() const { return m_autoDelete; }
    void SetAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }
    AMirellMotion* GetMotion() const { return m_motion; }
    // An owner that deletes a motion while it plays detaches it first; the manager
    // then drops the entry on its next update.
    void SetMotion(AMirellMotion* motion) { m_motion = motion; }

    bool IsAvailable() const { return m_available; }
    void SetAvailable(bool available) { m_available = available; }
    bool IsFinished() const { return m_finished; }
    void SetIsFinished(bool finished) { m_finished = finished; }
    bool IsStarted() const { return m_started; }
    void SetIsStarted(bool started) { m_started = started; }

    float GetStartTime() const { return m_startTimeSeconds; }
    void SetStartTime(float seconds) { m_startTimeSeconds = seconds; }
    float GetFadeInStartTime() const { return m_fadeInStartTimeSeconds; }
    void SetFadeInStartTime(float seconds) { m_fadeInStartTimeSeconds = seconds; }
    // Negative: the playback has no end.
    float GetEndTime() const { return m_endTimeSeconds; }
    void SetEndTime(float seconds) { m_endTimeSeconds = seconds; }

    float GetStateTime() const { return m_stateTimeSeconds; }
    float GetStateWeight() const { return m_stateWeight; }
    void SetState(float timeSeconds, float weight)
    {
        m_stateTimeSeconds = timeSeconds;
        m_stateWeight = weight;
    }

    float GetLastCheckEventTime() const { return m_lastEventCheckSeconds; }
    void SetLastCheckEventTime(float seconds) { m_lastEventCheckSeconds = seconds; }

    MirellMotionQueueEntryHandle GetHandle() const { return m_handle; }

    // Ends the playback `fadeOutSeconds` after `userTimeSeconds`, unless it ends earlier already.
    void StartFadeOut(float fadeOutSeconds, float userTimeSeconds);

private:
    bool m_autoDelete;
    AMirellMotion* m_motion;
    bool m_available = true;
    bool m_finished = false;
    bool m_started = false;
    float m_startTimeSeconds = -1.0f;
    float m_fadeInStartTimeSeconds = 0.0f;
    float m_endTimeSeconds = -1.0f;
    float m_stateTimeSeconds = 0.0f;
    float m_stateWeight = 0.0f;
    float m_lastEventCheckSeconds = 0.0f;
    MirellMotionQueueEntryHandle m_handle;
};

} // namespace Pelora::Mirell::Framework
