#pragma once

// Switches mutually exclusive parts. Within each group one part is shown: the first
// whose switch parameter (the parameter with the part's id) is above 0.001. The
// incoming part fades in over the fade time; the outgoing parts are capped from
// above each frame so that the two never show the background through more than a
// fixed back-opacity limit. Linked parts follow the opacity of their group member.

#include "mirell_framework/id/mirell_id.h"
#include "mirell_framework/type/mrl_vector.h"

#include <cstddef>

namespace Pelora::Mirell::Framework {

class MirellModel;

class MirellPose
{
public:
    // One group member, or one part linked to a member. Indices are looked up on the
    // model when the pose is reset for it (-1 before).
    class PartData
    {
    public:
        PartData() = default;
        PartData(const PartData&) = default;
        PartData& operator=(const PartData&) = default;
        virtual ~PartData() = default;

        // Looks up both indices and sets the switch parameter to 1.
        void Initialize(MirellModel& model);

        MirellIdHandle PartId = nullptr;
        int ParameterIndex = -1;
        int PartIndex = -1;
        mrlVector<PartData> Link;
    };

    // The pose read from a pose file; null, after one warning, when the file is not a
    // JSON object. Unusable groups, members and links are dropped with a warning each.
    static MirellPose* Create(const char* buffer, std::size_t size);
    static void Delete(MirellPose* pose);

    MirellPose(const MirellPose&) = delete;
    MirellPose& operator=(const MirellPose&) = delete;
    virtual ~MirellPose() = default;

    // Advances every group's cross-fade by `deltaTimeSeconds` (negative counts as 0)
    // and copies the opacities to the linked parts. The first update for a model,
    // and the first after a change of model, shows each group's first member.
    void UpdateParameters(MirellModel* model, float deltaTimeSeconds);

    // All members of all groups, group after group, and each group's member count.
    const mrlVector<PartData>& GetPartGroups() const { return m_partGroups; }
    const mrlVector<int>& GetPartGroupCounts() const { return m_partGroupCounts; }
    float GetFadeTimeSeconds() const { return m_fadeTimeSeconds; }

private:
    MirellPose() = default;
    template <typename T, typename... A>
    friend T* mrlNew(A&&...);

    void Reset(MirellModel& model);
    void DoFade(MirellModel& model, float deltaTimeSeconds, int beginIndex, int memberCount);
    void CopyPartOpacities(MirellModel& model);

    mrlVector<PartData> m_partGroups;
    mrlVector<int> m_partGroupCounts;
    float m_fadeTimeSeconds = 0.5f;
    MirellModel* m_lastModel = nullptr;
};

} // namespace Pelora::Mirell::Framework
