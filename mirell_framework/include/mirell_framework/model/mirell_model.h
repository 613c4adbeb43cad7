#pragma once

// A model instance with parameter and part access by id. Ids the model does not
// have get virtual indices beyond the core's arrays; their values live in maps and
// have no visible effect. Writes can be weighted: weight 1 replaces, a smaller
// weight blends toward the new value.
//
// Indices are not checked: pass 0 to count - 1 or an index that GetParameterIndex
// or GetPartIndex returned. Looking an id up never fails: an id the model lacks
// is given the next virtual index on first use. Nothing throws.

#include "mirell_framework/id/mirell_id.h"
#include "mirell_framework/id/mirell_id_index.h"
#include "mirell_framework/type/mrl_map.h"
#include "mirell_framework/type/mrl_vector.h"

#include <mirell_core/mirell_core.h>

namespace Pelora::Mirell::Framework {

class MirellModel
{
public:
    // Takes ownership of an initialised instance whose block came from
    // MirellFramework::AllocateAligned (as MirellMoc::CreateModel does).
    explicit MirellModel(Core::mrlModel* model);
    MirellModel(const MirellModel&) = delete;
    MirellModel& operator=(const MirellModel&) = delete;
    // Releases the instance block.
    virtual ~MirellModel();

    // Fetches the core arrays and interns every parameter, part and drawable id;
    // once, before any other use, with the framework initialised.
    void Initialize();

    Core::mrlModel* GetModel() const { return m_model; }
    void Update() const { Core::mrlUpdateModel(m_model); }

    int GetParameterCount() const { return m_parameterIds.GetSize(); }
    const MirellId* GetParameterId(int index) const { return m_parameterIds[index]; }
    int GetParameterIndex(const MirellId* id);
    float GetParameterMaximumValue(int index) const { return m_parameterMaximumValues[index]; }
    float GetParameterMinimumValue(int index) const { return m_parameterMinimumValues[index]; }
    float GetParameterValue(int index) const;
    float GetParameterValue(const MirellId* id);
    // A real parameter's value is first clamped to its range, then blended.
    void SetParameterValue(int index, float value, float weight = 1.0f);
    void SetParameterValue(const MirellId* id, float value, float weight = 1.0f);
    void AddParameterValue(const MirellId* id, float value, float weight = 1.0f);
    void AddParameterValue(int index, float value, float weight = 1.0f);
    void MultiplyParameterValue(const MirellId* id, float value, float weight = 1.0f);
    void MultiplyParameterValue(int index, float value, float weight = 1.0f);

    int GetPartCount() const { return m_partIds.GetSize(); }
    const MirellId* GetPartId(int index) const { return m_partIds[index]; }
    int GetPartIndex(const MirellId* id);
    float GetPartOpacity(int index) const;
    void SetPartOpacity(int index, float opacity);

    int GetDrawableCount() const { return m_drawableIds.GetSize(); }
    const MirellId* GetDrawableId(int index) const { return m_drawableIds[index]; }

    // Keeps a copy of every real parameter value, and restores it (nothing
    // before the first save).
    void SaveParameters();
    void LoadParameters();

    // Core arrays, for readers that work on them directly (physics); they live
    // as long as this model. Only the values may be written.
    float* GetParameterValues() const { return m_parameterValues; }
    const float* GetParameterMinimumValues() const { return m_parameterMinimumValues; }
    const float* GetParameterMaximumValues() const { return m_parameterMaximumValues; }
    const float* GetParameterDefaultValues() const { return Core::mrlGetParameterDefaultValues(m_model); }

private:
    bool IsVirtualParameter(int index) const { return index >= m_parameterIds.GetSize(); }
    bool IsVirtualPart(int index) const { return index >= m_partIds.GetSize(); }

    mrlMap<int, float> m_virtualPartOpacities;
    mrlMap<const MirellId*, int> m_virtualPartIds;
    mrlMap<int, float> m_virtualParameterValues;
    mrlMap<const MirellId*, int> m_virtualParameterIds;
    mrlVector<float> m_savedParameters;
    Core::mrlModel* m_model;
    float* m_parameterValues = nullptr;
    const float* m_parameterMaximumValues = nullptr;
    const float* m_parameterMinimumValues = nullptr;
    float* m_partOpacities = nullptr;
    mrlVector<const MirellId*> m_parameterIds;
    mrlVector<const MirellId*> m_partIds;
    mrlVector<const MirellId*> m_drawableIds;
    // Every parameter and part id with its index, real or virtual, so that a file
    // naming many ids the model lacks is not searched in turn for each of them.
    MirellIdIndex m_parameterIndices;
    MirellIdIndex m_partIndices;
};

} // namespace Pelora::Mirell::Framework
