#pragma once

// The settings reader of the model framework: a copy of the settings text and the
// SDK's reader of it, to which every settings operation goes, plus the validity
// check and the display-information lookup. The text is copied, so the caller's
// buffer may go at once; the constructor throws std::bad_alloc when the framework
// has no memory for the reader, and nothing else throws.

#include <mirell_framework/setting/mirell_model_setting_json.h>

#include <cstddef>
#include <memory>
#include <string>

namespace Pelora::Mirell::Framework::Ex::Stage2 {

class ModelSetting : public IMirellModelSetting
{
public:
    // Starts the SDK framework if nothing has yet (see autoSetup).
    ModelSetting(const char* json, std::size_t length);

    // The text parsed and names a moc.
    bool IsValid();

    // FileReferences.DisplayInfo as the property-tree JSON parser reads the text
    // (a nested key only); "" when there is none. Text that only the SDK's reader
    // accepts (a trailing comma, stray words) gives that reader's string instead.
    std::string GetDisplayInfoFileName();

    const char* GetMocFileName() override { return m_reader->GetMocFileName(); }
    int GetTextureCount() override { return m_reader->GetTextureCount(); }
    const char* GetTextureFolder() override { return m_reader->GetTextureFolder(); }
    const char* GetTextureFileName(int index) override { return m_reader->GetTextureFileName(index); }
    int GetHitAreaCount() override { return m_reader->GetHitAreaCount(); }
    MirellIdHandle GetHitAreaId(int index) override { return m_reader->GetHitAreaId(index); }
    const char* GetHitAreaName(int index) override { return m_reader->GetHitAreaName(index); }
    const char* GetPhysicsFileName() override { return m_reader->GetPhysicsFileName(); }
    const char* GetPoseFileName() override { return m_reader->GetPoseFileName(); }
    int GetExpressionCount() override { return m_reader->GetExpressionCount(); }
    const char* GetExpressionName(int index) override { return m_reader->GetExpressionName(index); }
    const char* GetExpressionFileName(int index) override { return m_reader->GetExpressionFileName(index); }
    int GetMotionGroupCount() override { return m_reader->GetMotionGroupCount(); }
    const char* GetMotionGroupName(int index) override { return m_reader->GetMotionGroupName(index); }
    int GetMotionCount(const char* groupName) override { return m_reader->GetMotionCount(groupName); }
    const char* GetMotionFileName(const char* groupName, int index) override
    {
        return m_reader->GetMotionFileName(groupName, index);
    }
    const char* GetMotionSoundFileName(const char* groupName, int index) override
    {
        return m_reader->GetMotionSoundFileName(groupName, index);
    }
    float GetMotionFadeInTime(const char* groupName, int index) override
    {
        return m_reader->GetMotionFadeInTime(groupName, index);
    }
    float GetMotionFadeOutTime(const char* groupName, int index) override
    {
        return m_reader->GetMotionFadeOutTime(groupName, index);
    }
    const char* GetUserDataFileName() override { return m_reader->GetUserDataFileName(); }
    bool GetLayoutMap(mrlMap<mrlString, float>& layout) override { return m_reader->GetLayoutMap(layout); }
    int GetEyeBlinkParameterCount() override { return m_reader->GetEyeBlinkParameterCount(); }
    MirellIdHandle GetEyeBlinkParameterId(int index) override { return m_reader->GetEyeBlinkParameterId(index); }
    int GetLipSyncParameterCount() override { return m_reader->GetLipSyncParameterCount(); }
    MirellIdHandle GetLipSyncParameterId(int index) override { return m_reader->GetLipSyncParameterId(index); }

private:
    // The reader lives in framework memory.
    struct ReaderDeleter
    {
        void operator()(MirellModelSettingJson* reader) const;
    };

    std::string m_json;
    std::unique_ptr<MirellModelSettingJson, ReaderDeleter> m_reader;
};

} // namespace Pelora::Mirell::Framework::Ex::Stage2
