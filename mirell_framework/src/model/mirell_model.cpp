#include "mirell_framework/model/mirell_model.h"

#include "mirell_framework/framework/mirell_framework.h"
#include "mirell_framework/id/mirell_id_manager.h"

namespace Pelora::Mirell::Framework {
namespace {

// The index of `id` among `ids`, else its virtual index, registered on first use
// after the real ones. `indices` holds both kinds.
int indexOf(const MirellId* id, const mrlVector<const MirellId*>& ids, MirellIdIndex& indices,
            mrlMap<const MirellId*, int>& virtualIds, mrlMap<int, float>& virtualValues)
{
    if (indices.IsWhole()) {
        const int found = indices.Find(id);
        if (found >= 0)
            return found;
    } else {
        for (int i = 0; i < ids.GetSize(); ++i) {
            if (ids[i] == id)
                return i;
        }
        if (virtualIds.IsExist(id))
            return virtualIds[id];
    }
    const int index = ids.GetSize() + virtualIds.GetSize();
    // While every value belongs to a registered id, the new index has none yet.
    if (virtualValues.GetSize() == virtualIds.GetSize())
        virtualValues.AppendKey(index);
    else
        virtualValues[index] = 0.0f;
    virtualIds.AppendKey(id);
    (virtualIds.end() - 1)->Second = index;
    indices.Insert(id, index);
    return index;
}

// The value of virtual index `index`, or null when it has none. Registration
// appends values in index order, so it is found at index - realCount unless
// values were stored some other way.
const float* storedVirtualValue(const mrlMap<int, float>& values, int index, int realCount)
{
    const int position = index - realCount;
    if (position >= 0 && position < values.GetSize() && values.begin()[position].First == index)
        return &values.begin()[position].Second;
    const mrlPair<int, float>* end = values.end();
    for (const mrlPair<int, float>* entry = values.begin(); entry != end; ++entry) {
        if (entry->First == index)
            return &entry->Second;
    }
    return nullptr;
}

float virtualValue(const mrlMap<int, float>& values, int index, int realCount)
{
    const float* stored = storedVirtualValue(values, index, realCount);
    return stored ? *stored : 0.0f;
}

// The stored value of virtual index `index`, added with a zero value when missing.
float& virtualValue(mrlMap<int, float>& values, int index, int realCount)
{
    const float* stored = storedVirtualValue(values, index, realCount);
    return stored ? const_cast<float&>(*stored) : values[index];
}

void indexIds(const mrlVector<const MirellId*>& ids, MirellIdIndex& indices)
{
    for (int i = 0; i < ids.GetSize(); ++i)
        indices.Insert(ids[i], i);
}

void internIds(const char** texts, int count, mrlVector<const MirellId*>& ids)
{
    MirellIdManager* manager = MirellFramework::GetIdManager();
    ids.Reserve(count);
    for (int i = 0; i < count; ++i)
        ids.PushBack(manager->GetId(texts[i]));
}

} // namespace

MirellModel::MirellModel(Core::mrlModel* model)
    : m_model(model)
{
}

MirellModel::~MirellModel()
{
    MirellFramework::DeallocateAligned(m_model);
}

void MirellModel::Initialize()
{
    m_parameterValues = Core::mrlGetParameterValues(m_model);
    m_partOpacities = Core::mrlGetPartOpacities(m_model);
    m_parameterMaximumValues = Core::mrlGetParameterMaximumValues(m_model);
    m_parameterMinimumValues = Core::mrlGetParameterMinimumValues(m_model);
    internIds(Core::mrlGetParameterIds(m_model), Core::mrlGetParameterCount(m_model), m_parameterIds);
    internIds(Core::mrlGetPartIds(m_model), Core::mrlGetPartCount(m_model), m_partIds);
    internIds(Core::mrlGetDrawableIds(m_model), Core::mrlGetDrawableCount(m_model), m_drawableIds);
    indexIds(m_parameterIds, m_parameterIndices);
    indexIds(m_partIds, m_partIndices);
}

int MirellModel::GetParameterIndex(const MirellId* id)
{
    return indexOf(id, m_parameterIds, m_parameterIndices, m_virtualParameterIds, m_virtualParameterValues);
}

float MirellModel::GetParameterValue(int index) const
{
    if (IsVirtualParameter(index))
        return virtualValue(m_virtualParameterValues, index, m_parameterIds.GetSize());
    return m_parameterValues[index];
}

float MirellModel::GetParameterValue(const MirellId* id)
{
    return GetParameterValue(GetParameterIndex(id));
}

void MirellModel::SetParameterValue(int index, float value, float weight)
{
    if (IsVirtualParameter(index)) {
        float& stored = virtualValue(m_virtualParameterValues, index, m_parameterIds.GetSize());
        stored = weight == 1.0f ? value : (1.0f - weight) * stored + value * weight;
        return;
    }
    if (value > m_parameterMaximumValues[index])
        value = m_parameterMaximumValues[index];
    if (value < m_parameterMinimumValues[index])
        value = m_parameterMinimumValues[index];
    float& current = m_parameterValues[index];
    current = weight == 1.0f ? value : (1.0f - weight) * current + value * weight;
}

void MirellModel::SetParameterValue(const MirellId* id, float value, float weight)
{
    SetParameterValue(GetParameterIndex(id), value, weight);
}

void MirellModel::AddParameterValue(int index, float value, float weight)
{
    // The weight scales the amount added: 0.5 plus 0.4 at weight 0.5 passes on 0.7. For a real
    // parameter that sum is then clamped to its range.
    SetParameterValue(index, GetParameterValue(index) + value * weight);
}

void MirellModel::AddParameterValue(const MirellId* id, float value, float weight)
{
    AddParameterValue(GetParameterIndex(id), value, weight);
}

void MirellModel::MultiplyParameterValue(int index, float value, float weight)
{
    // The weight moves the factor from 1 toward `value`: value 0.5 at weight 0.5 multiplies by
    // 0.75, and weight 0 leaves the parameter as it was.
    SetParameterValue(index, GetParameterValue(index) * ((value - 1.0f) * weight + 1.0f));
}

void MirellModel::MultiplyParameterValue(const MirellId* id, float value, float weight)
{
    MultiplyParameterValue(GetParameterIndex(id), value, weight);
}

int MirellModel::GetPartIndex(const MirellId* id)
{
    return indexOf(id, m_partIds, m_partIndices, m_virtualPartIds, m_virtualPartOpacities);
}

float MirellModel::GetPartOpacity(int index) const
{
    if (IsVirtualPart(index))
        return virtualValue(m_virtualPartOpacities, index, m_partIds.GetSize());
    return m_partOpacities[index];
}

void MirellModel::SetPartOpacity(int index, float opacity)
{
    if (IsVirtualPart(index))
        virtualValue(m_virtualPartOpacities, index, m_partIds.GetSize()) = opacity;
    else
        m_partOpacities[index] = opacity;
}

void MirellModel::SaveParameters()
{
    const int count = GetParameterCount();
    // The first save fills the list and later ones overwrite it in place. Only the core's
    // parameters are saved; virtual ones keep their current values across a load.
    for (int i = 0; i < count; ++i) {
        if (i < m_savedParameters.GetSize())
            m_savedParameters[i] = m_parameterValues[i];
        else
            m_savedParameters.PushBack(m_parameterValues[i]);
    }
}

void MirellModel::LoadParameters()
{
    const int count =
        m_savedParameters.GetSize() < GetParameterCount() ? m_savedParameters.GetSize() : GetParameterCount();
    for (int i = 0; i < count; ++i)
        m_parameterValues[i] = m_savedParameters[i];
}

} // namespace Pelora::Mirell::Framework
