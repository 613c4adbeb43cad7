/*
 * Runs one update of a motion's playback. The first update fixes the times in the queue entry;
 * each update then combines fade-in, motion weight and fade-out into one factor, records it in the
 * entry and hands it to DoUpdateParameters. An entry already finished is left alone.
 */
#include "mirell_framework/motion/a_mirell_motion.h"

#include "fade_factors.h"
#include "mirell_framework/framework/mirell_new.h"

namespace Pelora::Mirell::Framework {

const mrlVector<const mrlString*>& AMirellMotion::GetFiredEvent(float, float)
{
    return m_firedEventValues;
}

void AMirellMotion::Delete(AMirellMotion* motion)
{
    mrlDelete(motion);
}

void AMirellMotion::UpdateParameters(MirellModel* model, MirellMotionQueueEntry* entry, float userTimeSeconds)
{
    if (!entry->IsAvailable() || entry->IsFinished())
        return;

    if (!entry->IsStarted()) {
        entry->SetIsStarted(true);
        // The offset moves only the start back, while the fade-in counts from now. At time 10 with
        // offset 2 and duration 5, the start is 8 and the end 13. A duration that is not positive
        // gives -1, meaning no end.
        entry->SetStartTime(userTimeSeconds - m_offsetSeconds);
        entry->SetFadeInStartTime(userTimeSeconds);
        const float duration = GetDuration();
        // A fade-out started before the first update has set the end already.
        if (entry->GetEndTime() < 0.0f)
            entry->SetEndTime(duration > 0.0f ? entry->GetStartTime() + duration : -1.0f);
    }

    const float fadeIn = m_fadeInSeconds == 0.0f ? 1.0f : FadeInFactor(m_fadeInSeconds, userTimeSeconds, *entry);
    const float fadeOut = m_fadeOutSeconds == 0.0f || entry->GetEndTime() < 0.0f
                              ? 1.0f
                              : FadeOutFactor(m_fadeOutSeconds, userTimeSeconds, *entry);
    const float fadeWeight = fadeIn * m_weight * fadeOut;
    entry->SetState(userTimeSeconds, fadeWeight);

    DoUpdateParameters(model, userTimeSeconds, fadeWeight, entry);

    // Tested after the parameters are written, so the update that passes the end time still takes
    // effect.
    if (entry->GetEndTime() > 0.0f && entry->GetEndTime() < userTimeSeconds)
        entry->SetIsFinished(true);
}

} // namespace Pelora::Mirell::Framework
