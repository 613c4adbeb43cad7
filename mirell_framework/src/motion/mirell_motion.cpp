#include "mirell_framework/motion/mirell_motion.h"

#include "fade_factors.h"
#include "mirell_framework/framework/mirell_new.h"
#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/model/mirell_model.h"
#include "mirell_framework/motion/mirell_motion_curve_evaluation.h"
#include "mirell_framework/motion/mirell_motion_json.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Pelora::Mirell::Framework {
namespace {

// The parameters that one model curve ("EyeBlink" or "LipSync") acts on, with
// the curve's value in this update and which targets a parameter curve took over.
class EffectTargets
{
public:
    EffectTargets(const mrlVector<MirellIdHandle>& ids, const char* name)
        : m_ids(ids)
        , m_count(ids.GetSize())
    {
        if (m_count > MirellMotion::MaximumEffectTargets) {
            MirellFramework::Log(MirellLogLevel_Debug, "[MRL][D]too many %s targets : %d\n", name, m_count);
            m_count = MirellMotion::MaximumEffectTargets;
        }
    }

    bool IsSet() const { return m_value != unset; }
    float GetValue() const { return m_value; }
    void SetValue(float value) { m_value = value; }

    // True, marking the target done, when `id` is one of the targets.
    bool Claim(MirellIdHandle id)
    {
        for (int i = 0; i < m_count; ++i) {
            if (m_ids[i] == id) {
                // The third target, for example, sets bit 2, and ApplyToRest later skips it so
                // that the effect is not applied twice.
                m_done |= std::uint64_t(1) << i;
                return true;
            }
        }
        return false;
    }

    // Blends every target that no parameter curve took over toward the value.
    void ApplyToRest(MirellModel* model, float weight) const
    {
        if (!IsSet())
            return;
        for (int i = 0; i < m_count; ++i) {
            if (m_done & (std::uint64_t(1) << i))
                continue;
            const float source = model->GetParameterValue(m_ids[i]);
            // From 1 toward an effect value of 0.2 at weight 0.5 this gives 0.6.
            model->SetParameterValue(m_ids[i], source + (m_value - source) * weight);
        }
    }

private:
    static constexpr float unset = std::numeric_limits<float>::max();

    const mrlVector<MirellIdHandle>& m_ids;
    int m_count;
    float m_value = unset;
    std::uint64_t m_done = 0;
};

// What taking the duration off `time` for as long as it exceeds it leaves.
float timeInLoop(float time, float duration)
{
    if (!(duration > 0.0f) || time <= duration)
        return time;
    // With duration 4, time 9 gives 1. Time 8 gives 4 rather than 0, because an exact multiple
    // stands for the end of the loop, not its start.
    const float rest = std::fmod(time, duration);
    return rest == 0.0f ? duration : rest;
}

} // namespace

MirellMotion* MirellMotion::Create(const char* buffer, std::size_t size, FinishedMotionCallback onFinishedMotion)
{
    MotionData* data = mrlNew<MotionData>();
    MirellMotionJson::Fades fades;
    if (!data || !MirellMotionJson::Read(buffer, size, *data, fades)) {
        // The data belongs to this function until a motion has been created with it; from then on
        // the motion's destructor deletes it.
        mrlDelete(data);
        return nullptr;
    }
    MirellMotion* motion = mrlNew<MirellMotion>(data);
    if (!motion) {
        mrlDelete(data);
        return nullptr;
    }
    motion->m_fadeInSeconds = fades.FadeInSeconds;
    motion->m_fadeOutSeconds = fades.FadeOutSeconds;
    motion->m_onFinishedMotion = onFinishedMotion;
    motion->m_sourceFrameRate = data->Fps;
    motion->m_loopDurationSeconds = data->Duration;
    // Room for every event, so that asking for fired events never allocates.
    motion->m_firedEventValues.Reserve(data->EventCount);
    return motion;
}

MirellMotion::~MirellMotion()
{
    mrlDelete(m_motionData);
}

float MirellMotion::GetDuration()
{
    // A loop reports -1, which makes the base class set no end time, so a loop has no fade-out of
    // its own accord.
    return m_isLoop ? -1.0f : m_loopDurationSeconds;
}

const mrlVector<const mrlString*>& MirellMotion::GetFiredEvent(float beforeCheckTimeSeconds, float motionTimeSeconds)
{
    m_firedEventValues.Clear();
    for (const MirellMotionEvent& event : m_motionData->Events) {
        // The lower bound is excluded and the upper included, so adjoining checks report an event
        // once: one at 1.0 belongs to the check from 0.9 to 1.0, not to that from 1.0 to 1.1. The
        // pointers lead into the motion's own data, and the next call refills the list.
        if (event.FireTime > beforeCheckTimeSeconds && event.FireTime <= motionTimeSeconds)
            m_firedEventValues.PushBack(&event.Value);
    }
    return m_firedEventValues;
}

void MirellMotion::SetEffectIds(const mrlVector<MirellIdHandle>& eyeBlinkParameterIds,
                                const mrlVector<MirellIdHandle>& lipSyncParameterIds)
{
    m_eyeBlinkParameterIds = eyeBlinkParameterIds;
    m_lipSyncParameterIds = lipSyncParameterIds;
}

void MirellMotion::DoUpdateParameters(MirellModel* model, float userTimeSeconds, float fadeWeight,
                                      MirellMotionQueueEntry* entry)
{
    // Both ids are looked up together on the first update, so testing one is enough. They are
    // interned, which lets the curve ids below be compared by pointer.
    if (!m_modelCurveIdEyeBlink) {
        m_modelCurveIdEyeBlink = MirellFramework::GetIdManager()->GetId("EyeBlink");
        m_modelCurveIdLipSync = MirellFramework::GetIdManager()->GetId("LipSync");
    }

    float timeOffset = userTimeSeconds - entry->GetStartTime();
    if (timeOffset < 0.0f)
        timeOffset = 0.0f;
    EffectTargets eyeBlink(m_eyeBlinkParameterIds, "eye blink");
    EffectTargets lipSync(m_lipSyncParameterIds, "lip sync");

    // These leave out m_weight, unlike `fadeWeight`. They serve curves that set just one fade time
    // of their own and take the other from the motion.
    const float motionFadeIn = m_fadeInSeconds <= 0.0f ? 1.0f : FadeInFactor(m_fadeInSeconds, userTimeSeconds, *entry);
    const float motionFadeOut = m_fadeOutSeconds <= 0.0f || entry->GetEndTime() < 0.0f
                                    ? 1.0f
                                    : FadeOutFactor(m_fadeOutSeconds, userTimeSeconds, *entry);

    const MotionData& data = *m_motionData;
    // Only the evaluation time is wrapped; `timeOffset` stays as it is for the end test below.
    const float time = m_isLoop ? timeInLoop(timeOffset, data.Duration) : timeOffset;
    const int curveCount = data.Curves.GetSize();
    int c = 0;

    // One index runs through all three loops, so the curves must be sorted as model, parameter,
    // part opacity. A curve of an earlier type after its stage would end the walk there. Model
    // curves come first because the next stage needs their values.
    for (; c < curveCount && data.Curves[c].Type == MirellMotionCurveTarget_Model; ++c) {
        const MirellMotionCurve& curve = data.Curves[c];
        if (curve.Id == m_modelCurveIdEyeBlink)
            eyeBlink.SetValue(EvaluateCurve(data, curve, time));
        else if (curve.Id == m_modelCurveIdLipSync)
            lipSync.SetValue(EvaluateCurve(data, curve, time));
    }

    for (; c < curveCount && data.Curves[c].Type == MirellMotionCurveTarget_Parameter; ++c) {
        const MirellMotionCurve& curve = data.Curves[c];
        const int index = model->GetParameterIndex(curve.Id);
        if (index < 0)
            continue;
        const float source = model->GetParameterValue(index);
        float value = EvaluateCurve(data, curve, time);
        // Eye blink scales the curve and lip sync is added to it: a curve value of 0.8 with blink
        // 0.5 becomes 0.4, and lip sync 0.3 would then make it 0.7.
        if (eyeBlink.IsSet() && eyeBlink.Claim(curve.Id))
            value *= eyeBlink.GetValue();
        if (lipSync.IsSet() && lipSync.Claim(curve.Id))
            value += lipSync.GetValue();

        float result;
        // With -1 for both, the curve follows the motion's weight. Otherwise each side is chosen
        // separately: negative takes the motion's fade, 0 means no fade, and a positive time gives
        // the curve its own. Fade-in 0 and fade-out -1, with the motion's fade-out at 0.5 and
        // m_weight 1, give a weight of 0.5.
        if (curve.FadeInTime == -1.0f && curve.FadeOutTime == -1.0f) {
            result = source + (value - source) * fadeWeight;
        } else {
            const float fadeIn = curve.FadeInTime < 0.0f    ? motionFadeIn
                                 : curve.FadeInTime == 0.0f ? 1.0f
                                                            : FadeInFactor(curve.FadeInTime, userTimeSeconds, *entry);
            const float fadeOut = curve.FadeOutTime < 0.0f ? motionFadeOut
                                  : curve.FadeOutTime == 0.0f || entry->GetEndTime() < 0.0f
                                      ? 1.0f
                                      : FadeOutFactor(curve.FadeOutTime, userTimeSeconds, *entry);
            result = source + (fadeIn * m_weight * fadeOut) * (value - source);
        }
        model->SetParameterValue(index, result, 1.0f);
    }

    // This has to wait until the parameter curves are done, since only then is it known which
    // targets they claimed.
    eyeBlink.ApplyToRest(model, fadeWeight);
    lipSync.ApplyToRest(model, fadeWeight);

    // Part opacity curves drive the parameter of the same id, not the part itself.
    for (; c < curveCount && data.Curves[c].Type == MirellMotionCurveTarget_PartOpacity; ++c) {
        const MirellMotionCurve& curve = data.Curves[c];
        const int index = model->GetParameterIndex(curve.Id);
        if (index < 0)
            continue;
        // Written at full weight, so neither the fades nor the motion's weight soften these
        // curves.
        model->SetParameterValue(index, EvaluateCurve(data, curve, time), 1.0f);
    }

    if (timeOffset >= data.Duration) {
        if (m_isLoop) {
            // The next round counts from the current time, and the fade-in is replayed only when
            // m_isLoopFadeIn is set.
            entry->SetStartTime(userTimeSeconds);
            if (m_isLoopFadeIn)
                entry->SetFadeInStartTime(userTimeSeconds);
        } else {
            // The callback runs before the entry is marked finished. An entry that the base class
            // ends at an earlier end time, as after a fade-out, does not get here and triggers no
            // callback.
            if (m_onFinishedMotion)
                m_onFinishedMotion(this);
            entry->SetIsFinished(true);
        }
    }
    m_lastWeight = fadeWeight;
}

} // namespace Pelora::Mirell::Framework
