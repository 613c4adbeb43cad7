#pragma once

// The settings of a model read from its settings file (*.model3.json). The text
// is parsed once, at construction; every answer is looked up in the parsed tree.
//
// Values are taken as the JSON reader's text of them: a string gives its text, a
// number its "%f" text. Anything looked up where there is nothing (a missing key,
// a null, an element beyond its list, a key of something that is not an object)
// reads as the text "NullValue"; the moc, texture folder, physics, pose, user data
// and motion sound names, and a motion file of a missing group, are "" instead.
// A list that is not an array has no elements.

#include "mirell_framework/setting/i_mirell_model_setting.h"

#include <cstddef>

namespace Pelora::Mirell::Framework {

namespace Utils {
class MirellJson;
class Value;
} // namespace Utils

class MirellModelSettingJson : public IMirellModelSetting
{
public:
    // Needs the framework started and initialised. Text that does not parse gives
    // settings that are not parsed and answer as an empty file would.
    MirellModelSettingJson(const char* buffer, std::size_t size);
    MirellModelSettingJson(const MirellModelSettingJson&) = delete;
    MirellModelSettingJson& operator=(const MirellModelSettingJson&) = delete;
    ~MirellModelSettingJson() override;

    bool IsParsed() const { return m_json != nullptr; }

    const char* GetMocFileName() override;

    int GetTextureCount() override;
    // The Textures value as text (not a folder of the file format).
    const char* GetTextureFolder() override;
    const char* GetTextureFileName(int index) override;

    int GetHitAreaCount() override;
    MirellIdHandle GetHitAreaId(int index) override;
    const char* GetHitAreaName(int index) override;

    const char* GetPhysicsFileName() override;
    const char* GetPoseFileName() override;

    int GetExpressionCount() override;
    const char* GetExpressionName(int index) override;
    const char* GetExpressionFileName(int index) override;

    // Groups in the order their keys appear in the file.
    int GetMotionGroupCount() override;
    const char* GetMotionGroupName(int index) override;
    int GetMotionCount(const char* groupName) override;
    const char* GetMotionFileName(const char* groupName, int index) override;
    const char* GetMotionSoundFileName(const char* groupName, int index) override;
    // A fade time that is there but not a number gives 0.
    float GetMotionFadeInTime(const char* groupName, int index) override;
    float GetMotionFadeOutTime(const char* groupName, int index) override;

    const char* GetUserDataFileName() override;

    // Layout values that are not numbers give 0.
    bool GetLayoutMap(mrlMap<mrlString, float>& layout) override;

    // From the first entry of Groups named "EyeBlink" or "LipSync".
    int GetEyeBlinkParameterCount() override;
    MirellIdHandle GetEyeBlinkParameterId(int index) override;
    int GetLipSyncParameterCount() override;
    MirellIdHandle GetLipSyncParameterId(int index) override;

private:
    Utils::Value& Root();
    Utils::Value& MotionGroup(const char* groupName);
    Utils::Value& Motion(const char* groupName, int index);
    Utils::Value& ParameterIdsOfGroup(const char* groupName);

    Utils::MirellJson* m_json; // null when the text did not parse

    // Looked up once; each may be a shared null or error value.
    Utils::Value* m_groups;
    Utils::Value* m_moc;
    Utils::Value* m_motions;
    Utils::Value* m_expressions;
    Utils::Value* m_textures;
    Utils::Value* m_physics;
    Utils::Value* m_pose;
    Utils::Value* m_hitAreas;
    Utils::Value* m_eyeBlinkIds;
    Utils::Value* m_lipSyncIds;
};

} // namespace Pelora::Mirell::Framework
