#pragma once

// What every playable motion has: fade-in, fade-out, weight, a start offset, and
// the per-frame update that turns them into the fade weight its parameters get.

#include "mirell_framework/type/mrl_string.h"
#include "mirell_framework/type/mrl_vector.h"

namespace Pelora::Mirell::Framework {

class MirellModel;
class MirellMotionQueueEntry;

class AMirellMotion
{
public:
    // Called when a motion that does not loop reaches its end.
    using FinishedMotionCallback = void (*)(AMirellMotion* motion);

    AMirellMotion() = default;
    AMirellMotion(const AMirellMotion&) = delete;
    AMirellMotion& operator=(const AMirellMotion&) = delete;

    // Seconds, or -1 when the motion has no end of its own.
    virtual float GetDuration() { return -1.0f; }
    virtual float GetLoopDuration() { return -1.0f; }
    // The values of the events whose fire time lies in (beforeCheckTimeSeconds,
    // motionTimeSeconds]; valid until the next call.
    virtual const mrlVector<const mrlString*>& GetFiredEvent(float beforeCheckTimeSeconds, float motionTimeSeconds);
    virtual ~AMirellMotion() = default;

    // Objects of the framework live in its memory; deletes any motion.
    static void Delete(AMirellMotion* motion);

    // One frame of `entry` at `userTimeSeconds`: starts the entry on its first
    // update, computes the fade weight, applies the motion and marks the entry
    // finished once its end time has passed.
    void UpdateParameters(MirellModel* model, MirellMotionQueueEntry* entry, float userTimeSeconds);

    float GetFadeInTime() const { return m_fadeInSeconds; }
    void SetFadeInTime(float seconds) { m_fadeInSeconds = seconds; }
    float GetFadeOutTime() const { return m_fadeOutSeconds; }
    void SetFadeOutTime(float seconds) { m_fadeOutSeconds = seconds; }
    float GetWeight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }
    // Playback starts this far into the motion.
    float GetOffsetTime() const { return m_offsetSeconds; }
    void SetOffsetTime(float seconds) { m_offsetSeconds = seconds; }
    FinishedMotionCallback GetFinishedMotionHandler() const { return m_onFinishedMotion; }
    void SetFinishedMotionHandler(FinishedMotionCallback callback) { m_onFinishedMotion = callback; }

protected:
    // Applies the motion to `model` at `fadeWeight` (fade-in x weight x fade-out).
    virtual void DoUpdateParameters(MirellModel* model, float userTimeSeconds, float fadeWeight,
                                    MirellMotionQueueEntry* entry) = 0;

    float m_fadeInSeconds = -1.0f;
    float m_fadeOutSeconds = -1.0f;
    float m_weight = 1.0f;
    float m_offsetSeconds = 0.0f;
    mrlVector<const mrlString*> m_firedEventValues;
    FinishedMotionCallback m_onFinishedMotion = nullptr;
};

} // namespace Pelora::Mirell::Framework
