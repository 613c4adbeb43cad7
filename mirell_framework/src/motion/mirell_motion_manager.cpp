/*
 * Puts priorities in front of the motion queue: a caller reserves a priority, then starts its
 * motion with the same one. UpdateMotion advances the clock that all starts and updates share.
 */
#include "mirell_framework/motion/mirell_motion_manager.h"

namespace Pelora::Mirell::Framework {

bool MirellMotionManager::ReserveMotion(int priority)
{
    // Equal priorities are refused too: while 2 plays, 2 fails and 3 succeeds.
    if (priority <= m_reservePriority || priority <= m_currentPriority)
        return false;
    m_reservePriority = priority;
    return true;
}

MirellMotionQueueEntryHandle MirellMotionManager::StartMotionPriority(AMirellMotion* motion, bool autoDelete,
                                                                      int priority)
{
    if (!motion)
        return InvalidMotionQueueEntryHandle;
    if (priority == m_reservePriority)
        m_reservePriority = 0;
    // Set without a comparison; only ReserveMotion compares.
    m_currentPriority = priority;
    return StartMotion(motion, autoDelete, m_userTimeSeconds);
}

bool MirellMotionManager::UpdateMotion(MirellModel* model, float deltaTimeSeconds)
{
    m_userTimeSeconds += deltaTimeSeconds;
    const bool updated = DoUpdateMotion(model, m_userTimeSeconds);
    if (IsFinished())
        m_currentPriority = 0;
    return updated;
}

} // namespace Pelora::Mirell::Framework
