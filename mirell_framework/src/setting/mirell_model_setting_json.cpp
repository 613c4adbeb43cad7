/*
 * Answers questions about a model's settings from a JSON tree that is parsed once, in the
 * constructor. The constructor also looks up the main sections, and most getters index into these
 * cached values. A lookup that finds nothing still yields a value object, so keys and indices can
 * be chained without checks in between. The helpers at the top turn the end of such a chain into a
 * count, a text, an id or a time, and decide what absent data reads as.
 */
#include "mirell_framework/setting/mirell_model_setting_json.h"

#include "utils/json_file_reading.h"
#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/utils/mirell_json.h"

#include <algorithm>

namespace Pelora::Mirell::Framework {
namespace {

using Utils::Value;

// Keys of the settings file.
constexpr const char* FileReferencesKey = "FileReferences";
constexpr const char* MocKey = "Moc";
constexpr const char* TexturesKey = "Textures";
constexpr const char* PhysicsKey = "Physics";
constexpr const char* PoseKey = "Pose";
constexpr const char* UserDataKey = "UserData";
constexpr const char* ExpressionsKey = "Expressions";
constexpr const char* MotionsKey = "Motions";
constexpr const char* HitAreasKey = "HitAreas";
constexpr const char* GroupsKey = "Groups";
constexpr const char* LayoutKey = "Layout";
constexpr const char* NameKey = "Name";
constexpr const char* FileKey = "File";
constexpr const char* IdKey = "Id";
constexpr const char* IdsKey = "Ids";
constexpr const char* SoundKey = "Sound";
constexpr const char* FadeInTimeKey = "FadeInTime";
constexpr const char* FadeOutTimeKey = "FadeOutTime";
constexpr const char* EyeBlinkGroupName = "EyeBlink";
constexpr const char* LipSyncGroupName = "LipSync";

// The reader's text of `value`. Its shared error value, which a lookup that found
// nothing may give, carries the message of whatever lookup failed last, so it
// reads as the absent value instead.
const char* textForm(Value& value)
{
    return (value.IsError() ? *Value::NullValue : value).GetRawString();
}

// A name the file may leave out: "" when it does.
const char* optionalText(Value& value)
{
    return JsonReading::isAbsent(value) ? "" : value.GetRawString();
}

// Anything but an array counts as empty, so a loop over a missing or mistyped section runs zero
// times.
int listSize(Value& value)
{
    return value.IsArray() ? value.GetSize() : 0;
}

// Goes through textForm, so a failed lookup asks for the id of the absent value's text and not for
// one named after an error message.
MirellIdHandle idOf(Value& value)
{
    return MirellFramework::GetIdManager()->GetId(textForm(value));
}

// -1 marks a time the file leaves out, which keeps it apart from an explicit 0: no key gives -1,
// "FadeInTime": 0 gives 0.
float fadeTime(Value& value)
{
    return JsonReading::isAbsent(value) ? -1.0f : value.ToFloat(0.0f);
}

} // namespace

// Members are initialized in the order the class declares them, not in the order of this list.
// m_json has to come first because Root() reads it, and m_groups has to precede the two id lists
// because ParameterIdsOfGroup() searches it. The cached pointers refer to values of the tree or to
// shared ones, so they are not deleted on their own.
MirellModelSettingJson::MirellModelSettingJson(const char* buffer, std::size_t size)
    : m_json(buffer ? Utils::MirellJson::Create(buffer, size) : nullptr)
    , m_groups(&Root()[GroupsKey])
    , m_moc(&Root()[FileReferencesKey][MocKey])
    , m_motions(&Root()[FileReferencesKey][MotionsKey])
    , m_expressions(&Root()[FileReferencesKey][ExpressionsKey])
    , m_textures(&Root()[FileReferencesKey][TexturesKey])
    , m_physics(&Root()[FileReferencesKey][PhysicsKey])
    , m_pose(&Root()[FileReferencesKey][PoseKey])
    , m_hitAreas(&Root()[HitAreasKey])
    , m_eyeBlinkIds(&ParameterIdsOfGroup(EyeBlinkGroupName))
    , m_lipSyncIds(&ParameterIdsOfGroup(LipSyncGroupName))
{
}

// Ends the tree, and with it the values the cached section pointers refer to.
MirellModelSettingJson::~MirellModelSettingJson()
{
    Utils::MirellJson::Delete(m_json);
}

// Without a parsed tree the shared null value stands in for the root, so the getters work on it as
// on a file that lacks all sections.
Value& MirellModelSettingJson::Root()
{
    return m_json ? m_json->GetRoot() : *Value::NullValue;
}

// A null name is caught here, before it could reach the key lookup; the result is then the same as
// for an absent group.
Value& MirellModelSettingJson::MotionGroup(const char* groupName)
{
    return groupName ? (*m_motions)[groupName] : *Value::NullValue;
}

Value& MirellModelSettingJson::Motion(const char* groupName, int index)
{
    return MotionGroup(groupName)[index];
}

// Searches linearly and returns the first group of that name, so a later duplicate is ignored. The
// result is the group's id list, or an absent value that listSize() counts as 0.
Value& MirellModelSettingJson::ParameterIdsOfGroup(const char* groupName)
{
    const int count = listSize(*m_groups);
    for (int i = 0; i < count; ++i) {
        Value& group = (*m_groups)[i];
        if (group[NameKey].Equals(groupName))
            return group[IdsKey];
    }
    return *Value::NullValue;
}

const char* MirellModelSettingJson::GetMocFileName()
{
    return optionalText(*m_moc);
}

int MirellModelSettingJson::GetTextureCount()
{
    return listSize(*m_textures);
}

// Reads the same value that GetTextureCount() takes as a list; "" is returned just when the key is
// absent.
const char* MirellModelSettingJson::GetTextureFolder()
{
    return optionalText(*m_textures);
}

// The index is not checked against GetTextureCount(); when the lookup gives the error value,
// textForm() replaces it.
const char* MirellModelSettingJson::GetTextureFileName(int index)
{
    return textForm((*m_textures)[index]);
}

int MirellModelSettingJson::GetHitAreaCount()
{
    return listSize(*m_hitAreas);
}

MirellIdHandle MirellModelSettingJson::GetHitAreaId(int index)
{
    return idOf((*m_hitAreas)[index][IdKey]);
}

const char* MirellModelSettingJson::GetHitAreaName(int index)
{
    return textForm((*m_hitAreas)[index][NameKey]);
}

const char* MirellModelSettingJson::GetPhysicsFileName()
{
    return optionalText(*m_physics);
}

const char* MirellModelSettingJson::GetPoseFileName()
{
    return optionalText(*m_pose);
}

int MirellModelSettingJson::GetExpressionCount()
{
    return listSize(*m_expressions);
}

const char* MirellModelSettingJson::GetExpressionName(int index)
{
    return textForm((*m_expressions)[index][NameKey]);
}

const char* MirellModelSettingJson::GetExpressionFileName(int index)
{
    return textForm((*m_expressions)[index][FileKey]);
}

// Groups are the keys of the motions object, so their number is the number of keys, whatever the
// groups hold.
int MirellModelSettingJson::GetMotionGroupCount()
{
    return m_motions->GetKeys().GetSize();
}

// The index follows the order of GetKeys(). One outside the range gives a null pointer, unlike the
// text getters that answer with "" or the absent value's text, so callers have to check for it.
const char* MirellModelSettingJson::GetMotionGroupName(int index)
{
    const mrlVector<mrlString>& names = m_motions->GetKeys();
    return index >= 0 && index < names.GetSize() ? names[index].GetRawString() : nullptr;
}

int MirellModelSettingJson::GetMotionCount(const char* groupName)
{
    return listSize(MotionGroup(groupName));
}

// Two kinds of absence read differently: an unknown group gives "", while a known group without
// this index or without a file entry gives the absent value's text.
const char* MirellModelSettingJson::GetMotionFileName(const char* groupName, int index)
{
    Value& group = MotionGroup(groupName);
    return JsonReading::isAbsent(group) ? "" : textForm(group[index][FileKey]);
}

const char* MirellModelSettingJson::GetMotionSoundFileName(const char* groupName, int index)
{
    return optionalText(Motion(groupName, index)[SoundKey]);
}

float MirellModelSettingJson::GetMotionFadeInTime(const char* groupName, int index)
{
    return fadeTime(Motion(groupName, index)[FadeInTimeKey]);
}

float MirellModelSettingJson::GetMotionFadeOutTime(const char* groupName, int index)
{
    return fadeTime(Motion(groupName, index)[FadeOutTimeKey]);
}

// Looked up anew on each call, since this section has no cached pointer.
const char* MirellModelSettingJson::GetUserDataFileName()
{
    return optionalText(Root()[FileReferencesKey][UserDataKey]);
}

// Merges the file's layout into the caller's map: an existing key gets the file's value, a new one
// is appended, and other entries stay. False means the file has no layout object, and the map is
// then untouched.
bool MirellModelSettingJson::GetLayoutMap(mrlMap<mrlString, float>& layout)
{
    Value& layoutValue = Root()[LayoutKey];
    if (!layoutValue.IsMap())
        return false;
    // The file's keys differ from one another, so only the entries the caller
    // already had need searching: a file of many keys costs linear time.
    const int ownCount = layout.GetSize();
    // With a map that holds "width" and a file that gives "width" and "x", ownCount is 1: "width"
    // is found in slot 0 and overwritten, "x" is compared with slot 0 alone and appended as slot
    // 1. An entry without a value counts as 0.
    for (auto& entry : *layoutValue.GetMap()) {
        const float value = entry.Second ? entry.Second->ToFloat(0.0f) : 0.0f;
        // begin() is asked for again in each round, because appending a key may move the storage.
        auto* own = std::find_if(layout.begin(), layout.begin() + ownCount,
                                 [&entry](const mrlPair<mrlString, float>& pair) { return pair.First == entry.First; });
        if (own == layout.begin() + ownCount) {
            layout.AppendKey(entry.First);
            own = layout.end() - 1;
        }
        own->Second = value;
    }
    return true;
}

int MirellModelSettingJson::GetEyeBlinkParameterCount()
{
    return listSize(*m_eyeBlinkIds);
}

MirellIdHandle MirellModelSettingJson::GetEyeBlinkParameterId(int index)
{
    return idOf((*m_eyeBlinkIds)[index]);
}

int MirellModelSettingJson::GetLipSyncParameterCount()
{
    return listSize(*m_lipSyncIds);
}

MirellIdHandle MirellModelSettingJson::GetLipSyncParameterId(int index)
{
    return idOf((*m_lipSyncIds)[index]);
}

} // namespace Pelora::Mirell::Framework
