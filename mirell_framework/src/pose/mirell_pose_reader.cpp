// Reading of the pose file into a MirellPose.

#include "utils/json_file_reading.h"
#include "mirell_framework/framework/mirell_new.h"
#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/pose/mirell_pose.h"

#include <cmath>

namespace Pelora::Mirell::Framework {
namespace {

using Utils::Value;

// Keys of the pose file.
constexpr const char* FadeInTimeKey = "FadeInTime";
constexpr const char* GroupsKey = "Groups";
constexpr const char* IdKey = "Id";
constexpr const char* LinkKey = "Link";

constexpr float DefaultFadeTimeSeconds = 0.5f;

// A missing time and a negative one fall back to the default without a warning, while a wrong type
// or a non-finite number is reported. Zero is kept: -1 becomes 0.5, but 0 stays 0 and makes the
// pose switch at once.
float ReadFadeTime(Value& fadeInTime)
{
    if (fadeInTime.IsNull())
        return DefaultFadeTimeSeconds;
    // Infinity or NaN would stop the fade or poison every opacity.
    if (!fadeInTime.IsFloat() || !std::isfinite(fadeInTime.ToFloat())) {
        MirellFramework::Log(MirellLogLevel_Warning,
                             "[MRL][W]Pose file: FadeInTime is not a number; 0.5 seconds are used.\n");
        return DefaultFadeTimeSeconds;
    }
    const float seconds = fadeInTime.ToFloat();
    return seconds < 0.0f ? DefaultFadeTimeSeconds : seconds;
}

// Adds the usable ids to the member's list. A bad link costs only itself, and a Link of the wrong
// type leaves the member without links.
void ReadLinks(Value& links, int group, int member, mrlVector<MirellPose::PartData>& linkedParts)
{
    if (links.IsNull())
        return;
    if (!links.IsArray()) {
        MirellFramework::Log(MirellLogLevel_Warning,
                             "[MRL][W]Pose file: Link of member %d of group %d is not an array; it is ignored.\n",
                             member, group);
        return;
    }
    for (int i = 0; i < links.GetSize(); ++i) {
        Value& link = links[i];
        if (!JsonReading::isText(link)) {
            MirellFramework::Log(MirellLogLevel_Warning,
                                 "[MRL][W]Pose file: link %d of member %d of group %d is not an id; it is dropped.\n",
                                 i, member, group);
            continue;
        }
        // Only the id is known at this point; the parameter and part indexes are looked up when
        // the pose is reset for a model.
        MirellPose::PartData linked;
        linked.PartId = MirellFramework::GetIdManager()->GetId(link.GetString());
        linkedParts.PushBack(linked);
    }
}

// The member with its links, or false (after a warning) when it has no Id.
bool ReadMember(Value& member, int group, int index, MirellPose::PartData& part)
{
    Value& id = member[IdKey];
    if (!JsonReading::isText(id)) {
        MirellFramework::Log(MirellLogLevel_Warning,
                             "[MRL][W]Pose file: member %d of group %d has no Id; it is dropped.\n", index, group);
        return false;
    }
    part.PartId = MirellFramework::GetIdManager()->GetId(id.GetString());
    // Reached only with a valid Id, so a dropped member causes no further warnings about its
    // links.
    ReadLinks(member[LinkKey], group, index, part.Link);
    return true;
}

} // namespace

// Builds the pose in one pass over the file. Only an unusable document or a failed allocation
// gives null; faults inside the file cost just the affected setting, group, member or link.
MirellPose* MirellPose::Create(const char* buffer, std::size_t size)
{
    Utils::MirellJson* json = JsonReading::openObject(buffer, size, "pose");
    if (!json)
        return nullptr;
    MirellPose* pose = mrlNew<MirellPose>();
    if (!pose) {
        Utils::MirellJson::Delete(json);
        return nullptr;
    }
    Value& root = json->GetRoot();
    pose->m_fadeTimeSeconds = ReadFadeTime(root[FadeInTimeKey]);

    Value& groups = root[GroupsKey];
    // A pose without Groups is accepted silently; only a wrong type is reported.
    if (!groups.IsNull() && !groups.IsArray()) {
        MirellFramework::Log(MirellLogLevel_Warning,
                             "[MRL][W]Pose file: Groups is not an array; the pose has no groups.\n");
    }
    const int groupCount = groups.IsArray() ? groups.GetSize() : 0;
    for (int group = 0; group < groupCount; ++group) {
        Value& members = groups[group];
        if (!members.IsArray()) {
            MirellFramework::Log(MirellLogLevel_Warning,
                                 "[MRL][W]Pose file: group %d is not an array; it is dropped.\n", group);
            // No count is stored for a dropped group, so later groups move up. The group numbers
            // in warnings are therefore positions in the file, not indexes into the stored counts.
            continue;
        }
        // Counts the members kept, not those listed. All groups share one flat member list and are
        // found by summing these counts, so groups of 3 and 2 with one member dropped from the
        // first store 2 and 2, and the second starts at 2.
        int memberCount = 0;
        for (int index = 0; index < members.GetSize(); ++index) {
            PartData part;
            if (ReadMember(members[index], group, index, part)) {
                pose->m_partGroups.PushBack(part);
                ++memberCount;
            }
        }
        // Stored even when 0; the fade skips such a group.
        pose->m_partGroupCounts.PushBack(memberCount);
    }
    // The pose holds ids, counts and the fade time, so the document is no longer needed.
    Utils::MirellJson::Delete(json);
    return pose;
}

void MirellPose::Delete(MirellPose* pose)
{
    mrlDelete(pose);
}

} // namespace Pelora::Mirell::Framework
