/*
 * Holds a motion for a queue together with its end time, and deletes the motion on destruction
 * when autoDelete was set.
 */
#include "mirell_framework/motion/mirell_motion_queue_entry.h"

#include "mirell_framework/motion/a_mirell_motion.h"

namespace Pelora::Mirell::Framework {

MirellMotionQueueEntry::MirellMotionQueueEntry(AMirellMotion* motion, bool autoDelete)
    : m_autoDelete(autoDelete)
    , m_motion(motion)
    , m_handle(reinterpret_cast<MirellMotionQueueEntryHandle>(this))
{
}

MirellMotionQueueEntry::~MirellMotionQueueEntry()
{
    if (m_autoDelete)
        AMirellMotion::Delete(m_motion);
}

void MirellMotionQueueEntry::StartFadeOut(float fadeOutSeconds, float userTimeSeconds)
{
    const float newEndTime = userTimeSeconds + fadeOutSeconds;
    // A negative end counts as not set. With an end at 10, fading 0.5 from 4 gives 4.5.
    if (m_endTimeSeconds < 0.0f || m_endTimeSeconds > newEndTime)
        m_endTimeSeconds = newEndTime;
}

} // namespace Pelora::Mirell::Framework
