#pragma once

// A keyframe motion read from a motion3.json file. It drives model parameters by
// its curves, fades in and out, and reports the user-data events it passes. The
// same motion can be played by several queue entries at once.

#include "mirell_framework/motion/a_mirell_motion.h"
#include "mirell_framework/motion/mirell_motion_data.h"

#include <cstddef>

namespace Pelora::Mirell::Framework {

class MirellMotion : public AMirellMotion
{
public:
    // Null, after one warning, when the buffer is not a motion file.
    static MirellMotion* Create(const char* buffer, std::size_t size,
                                FinishedMotionCallback onFinishedMotion = nullptr);

    // -1 while looping, else the motion's duration.
    float GetDuration() override;
    float GetLoopDuration() override { return m_loopDurationSeconds; }
    const mrlVector<const mrlString*>& GetFiredEvent(float beforeCheckTimeSeconds, float motionTimeSeconds) override;
    ~MirellMotion() override;

    bool IsLoop() const { return m_isLoop; }
    void SetIsLoop(bool loop) { m_isLoop = loop; }
    bool IsLoopFadeIn() const { return m_isLoopFadeIn; }
    void SetIsLoopFadeIn(bool loopFadeIn) { m_isLoopFadeIn = loopFadeIn; }

    // The parameters that the "EyeBlink" and "LipSync" model curves act on; only the
    // first 64 of each list are used.
    void SetEffectIds(const mrlVector<MirellIdHandle>& eyeBlinkParameterIds,
                      const mrlVector<MirellIdHandle>& lipSyncParameterIds);

    float GetSourceFrameRate() const { return m_sourceFrameRate; }
    // The fade weight of the last update.
    float GetLastWeight() const { return m_lastWeight; }
    const MotionData& GetMotionData() const { return *m_motionData; }

    static constexpr int MaximumEffectTargets = 64;

protected:
    void DoUpdateParameters(MirellModel* model, float userTimeSeconds, float fadeWeight,
                            MirellMotionQueueEntry* entry) override;

private:
    explicit MirellMotion(MotionData* motionData)
        : m_motionData(motionData)
    {
    }
    template <typename T, typename... A>
    friend T* mrlNew(A&&...);

    float m_sourceFrameRate = 30.0f;
    float m_loopDurationSeconds = -1.0f;
    bool m_isLoop = false;
    bool m_isLoopFadeIn = true;
    float m_lastWeight = 0.0f;
    MotionData* m_motionData;
    mrlVector<MirellIdHandle> m_eyeBlinkParameterIds;
    mrlVector<MirellIdHandle> m_lipSyncParameterIds;
    MirellIdHandle m_modelCurveIdEyeBlink = nullptr;
    MirellIdHandle m_modelCurveIdLipSync = nullptr;
};

} // namespace Pelora::Mirell::Framework
