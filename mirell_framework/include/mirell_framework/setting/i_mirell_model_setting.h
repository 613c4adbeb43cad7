#pragma once

// What a model settings file tells: the moc, textures, physics, pose, user data,
// expressions, motion groups, hit areas, layout and the eye-blink and lip-sync
// parameters. File names are as written in the file, relative to its folder.
//
// Returned texts belong to the settings object and stay valid until the next
// call that asks for the same value, or until the object is destroyed.

#include "mirell_framework/id/mirell_id.h"
#include "mirell_framework/type/mrl_map.h"
#include "mirell_framework/type/mrl_string.h"

namespace Pelora::Mirell::Framework {

class IMirellModelSetting
{
public:
    virtual ~IMirellModelSetting() = default;

    virtual const char* GetMocFileName() = 0;

    virtual int GetTextureCount() = 0;
    virtual const char* GetTextureFolder() = 0;
    virtual const char* GetTextureFileName(int index) = 0;

    virtual int GetHitAreaCount() = 0;
    virtual MirellIdHandle GetHitAreaId(int index) = 0;
    virtual const char* GetHitAreaName(int index) = 0;

    virtual const char* GetPhysicsFileName() = 0;
    virtual const char* GetPoseFileName() = 0;

    virtual int GetExpressionCount() = 0;
    virtual const char* GetExpressionName(int index) = 0;
    virtual const char* GetExpressionFileName(int index) = 0;

    virtual int GetMotionGroupCount() = 0;
    // Null when there is no group `index`.
    virtual const char* GetMotionGroupName(int index) = 0;
    virtual int GetMotionCount(const char* groupName) = 0;
    virtual const char* GetMotionFileName(const char* groupName, int index) = 0;
    virtual const char* GetMotionSoundFileName(const char* groupName, int index) = 0;
    // Seconds; -1 when the file gives none.
    virtual float GetMotionFadeInTime(const char* groupName, int index) = 0;
    virtual float GetMotionFadeOutTime(const char* groupName, int index) = 0;

    virtual const char* GetUserDataFileName() = 0;

    // Sets one entry of `layout` per layout name; false when there is no layout.
    virtual bool GetLayoutMap(mrlMap<mrlString, float>& layout) = 0;

    virtual int GetEyeBlinkParameterCount() = 0;
    virtual MirellIdHandle GetEyeBlinkParameterId(int index) = 0;
    virtual int GetLipSyncParameterCount() = 0;
    virtual MirellIdHandle GetLipSyncParameterId(int index) = 0;
};

} // namespace Pelora::Mirell::Framework
