/*
 * Builds a model from bytes written in memory and lets tests reach its parts and parameters by id
 * text instead of by index. A test constructs a SwitchModel, parses a pose with createPose, hands
 * the raw model pointer to the pose's UpdateParameters and reads the effect back through the
 * opacity and parameter helpers. The model and the pose are owned separately.
 */
#pragma once

// A loaded switch model and pose helpers shared by the pose test files.

#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/model/mirell_model.h"
#include "mirell_framework/model/mirell_moc.h"
#include "mirell_framework/pose/mirell_pose.h"
#include "switch_model.h"

#include <memory>
#include <string>

namespace PoseTest {

using namespace Pelora::Mirell::Framework;

inline const MirellId* idOf(const std::string& text)
{
    return MirellFramework::GetIdManager()->GetId(text.c_str());
}

// Parts and switch parameters A, B, C, D and the link targets LA, LB, LC.
struct SwitchModel
{
    // The byte buffer ends with the constructor, so the moc must not depend on it afterwards. If
    // Create returns null, model is null too, and the accessors below, which dereference it
    // unchecked, must not be called.
    SwitchModel()
    {
        const Moc3Writer::FileBytes bytes = writeSwitchModel({"A", "B", "C", "D", "LA", "LB", "LC"});
        moc = MirellMoc::Create(bytes.data(), bytes.size());
        model = moc ? moc->CreateModel() : nullptr;
    }
    // The model was created from the moc, so it goes first.
    ~SwitchModel()
    {
        MirellMoc::DeleteModel(model);
        MirellMoc::Delete(moc);
    }
    // A copy would hold the same two pointers and delete them a second time.
    SwitchModel(const SwitchModel&) = delete;
    SwitchModel& operator=(const SwitchModel&) = delete;

    float opacity(const std::string& id) const { return model->GetPartOpacity(model->GetPartIndex(idOf(id))); }
    // An id the model lacks still gets an index, at or beyond GetPartCount, so these helpers also
    // work for virtual parts.
    void setOpacity(const std::string& id, float value) { model->SetPartOpacity(model->GetPartIndex(idOf(id)), value); }
    float parameter(const std::string& id) const { return model->GetParameterValue(idOf(id)); }
    void setParameter(const std::string& id, float value) { model->SetParameterValue(idOf(id), value); }

    MirellMoc* moc;
    MirellModel* model;
};

using PosePointer = std::unique_ptr<MirellPose, decltype(&MirellPose::Delete)>;

// A null result becomes an empty pointer, for which unique_ptr does not call the deleter; tests
// can check it with ASSERT_TRUE.
inline PosePointer createPose(const std::string& json)
{
    return PosePointer(MirellPose::Create(json.data(), json.size()), &MirellPose::Delete);
}

} // namespace PoseTest
