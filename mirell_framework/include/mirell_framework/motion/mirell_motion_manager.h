#pragma once

// A motion queue that keeps its own clock and the priority of what it plays: a
// caller reserves a priority before it prepares a motion, which is refused while
// a motion of that priority or a higher one plays or is reserved, and then starts
// the motion with it.

#include "mirell_framework/motion/mirell_motion_queue_manager.h"

namespace Pelora::Mirell::Framework {

class MirellMotionManager : public MirellMotionQueueManager
{
public:
    MirellMotionManager() = default;
    ~MirellMotionManager() override = default;

    int GetCurrentPriority() const { return m_currentPriority; }
    int GetReservePriority() const { return m_reservePriority; }
    void SetReservePriority(int priority) { m_reservePriority = priority; }

    // Reserves `priority` for a motion about to start; false when the playing or
    // the reserved motion has the same or a higher priority.
    bool ReserveMotion(int priority);

    // Starts `motion` at the manager's clock and makes `priority` the current one,
    // releasing the reservation made for it.
    MirellMotionQueueEntryHandle StartMotionPriority(AMirellMotion* motion, bool autoDelete, int priority);

    // Advances the clock by `deltaTimeSeconds` and updates the queue; the current
    // priority drops to 0 once nothing plays. True when any entry was updated.
    bool UpdateMotion(MirellModel* model, float deltaTimeSeconds);

private:
    int m_currentPriority = 0;
    int m_reservePriority = 0;
};

} // namespace Pelora::Mirell::Framework
