// The pose at run time: reset for a model, per-group cross-fades and linked parts.

#include "mirell_framework/pose/mirell_pose.h"

#include "mirell_framework/model/mirell_model.h"

#include <algorithm>

namespace Pelora::Mirell::Framework {
namespace {

// A member is selected when its switch parameter is above this.
constexpr float VisibleParameterThreshold = 0.001f;
// Split point of the fade-out curve of the outgoing parts.
constexpr float Phi = 0.5f;
// How far the background may show through an incoming and an outgoing part together.
constexpr float BackOpacityThreshold = 0.15f;

// The opacity an outgoing part may keep while the incoming one has `visibleOpacity`.
float OutgoingOpacityLimit(float visibleOpacity)
{
    float opacity = visibleOpacity < Phi ? visibleOpacity * (Phi - 1.0f) / Phi + 1.0f
                                         : (1.0f - visibleOpacity) * Phi / (1.0f - Phi);
    const float backOpacity = (1.0f - opacity) * (1.0f - visibleOpacity);
    if (backOpacity > BackOpacityThreshold)
        opacity = 1.0f - BackOpacityThreshold / (1.0f - visibleOpacity);
    return opacity;
}

} // namespace

void MirellPose::PartData::Initialize(MirellModel& model)
{
    ParameterIndex = model.GetParameterIndex(PartId);
    PartIndex = model.GetPartIndex(PartId);
    model.SetParameterValue(ParameterIndex, 1.0f);
}

void MirellPose::UpdateParameters(MirellModel* model, float deltaTimeSeconds)
{
    if (!model)
        return;
    if (model != m_lastModel)
        Reset(*model);
    m_lastModel = model;
    // NaN counts as no time passed, like a negative step.
    if (!(deltaTimeSeconds > 0.0f))
        deltaTimeSeconds = 0.0f;
    int beginIndex = 0;
    for (int group = 0; group < m_partGroupCounts.GetSize(); ++group) {
        DoFade(*model, deltaTimeSeconds, beginIndex, m_partGroupCounts[group]);
        beginIndex += m_partGroupCounts[group];
    }
    CopyPartOpacities(*model);
}

void MirellPose::Reset(MirellModel& model)
{
    int beginIndex = 0;
    for (int group = 0; group < m_partGroupCounts.GetSize(); ++group) {
        const int endIndex = beginIndex + m_partGroupCounts[group];
        for (int i = beginIndex; i < endIndex; ++i) {
            PartData& member = m_partGroups[i];
            member.Initialize(model);
            // The model wrapper gives every id an index; a negative one would name no part.
            if (member.PartIndex < 0)
                continue;
            const float shown = i == beginIndex ? 1.0f : 0.0f;
            model.SetPartOpacity(member.PartIndex, shown);
            model.SetParameterValue(member.ParameterIndex, shown);
            for (PartData& linked : member.Link)
                linked.Initialize(model);
        }
        beginIndex = endIndex;
    }
}

void MirellPose::DoFade(MirellModel& model, float deltaTimeSeconds, int beginIndex, int memberCount)
{
    // An empty group has no first member to fall back on.
    if (memberCount == 0)
        return;
    const int endIndex = beginIndex + memberCount;
    int visibleIndex = beginIndex;
    float visibleOpacity = 1.0f;
    for (int i = beginIndex; i < endIndex; ++i) {
        const PartData& member = m_partGroups[i];
        if (model.GetParameterValue(member.ParameterIndex) > VisibleParameterThreshold) {
            visibleIndex = i;
            // A fade time of 0 switches at once (and avoids 0 / 0 on a zero step).
            const float step = m_fadeTimeSeconds > 0.0f ? deltaTimeSeconds / m_fadeTimeSeconds : 1.0f;
            visibleOpacity = std::min(1.0f, model.GetPartOpacity(member.PartIndex) + step);
            break;
        }
    }
    model.SetPartOpacity(m_partGroups[visibleIndex].PartIndex, visibleOpacity);

    const float outgoingLimit = OutgoingOpacityLimit(visibleOpacity);
    for (int i = beginIndex; i < endIndex; ++i) {
        if (i == visibleIndex)
            continue;
        const int partIndex = m_partGroups[i].PartIndex;
        model.SetPartOpacity(partIndex, std::min(model.GetPartOpacity(partIndex), outgoingLimit));
    }
}

void MirellPose::CopyPartOpacities(MirellModel& model)
{
    for (const PartData& member : m_partGroups) {
        if (member.Link.GetSize() == 0)
            continue;
        const float opacity = model.GetPartOpacity(member.PartIndex);
        for (const PartData& linked : member.Link) {
            if (linked.PartIndex >= 0)
                model.SetPartOpacity(linked.PartIndex, opacity);
        }
    }
}

} // namespace Pelora::Mirell::Framework
