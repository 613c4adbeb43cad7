#pragma once

// The two factors of a fade of `seconds` (not 0) for a playback at `userTimeSeconds`:
// rising from the entry's fade-in start, falling toward its end time.

#include "mirell_framework/motion/mirell_motion_queue_entry.h"
#include "mirell_framework/motion/sine_easing.h"

namespace Pelora::Mirell::Framework {

inline float FadeInFactor(float seconds, float userTimeSeconds, const MirellMotionQueueEntry& entry)
{
    return SineEasing((userTimeSeconds - entry.GetFadeInStartTime()) / seconds);
}

inline float FadeOutFactor(float seconds, float userTimeSeconds, const MirellMotionQueueEntry& entry)
{
    return SineEasing((entry.GetEndTime() - userTimeSeconds) / seconds);
}

} // namespace Pelora::Mirell::Framework
