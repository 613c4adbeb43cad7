// Reading the pose file: fade time, groups, members and links, what is dropped
// (with one warning each) when an entry cannot be used, and texts refused whole.

#include "framework_test_support.h"
#include "pose_test_support.h"
#include "refused_json_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace PoseTest;

namespace {

// Groups separated by " | ", members by spaces, links in brackets: "A[LA,LB] B | C".
std::string describe(const MirellPose& pose)
{
    std::string text;
    // Members of all groups lie in one flat list, so this index runs on across groups while the
    // counts tell where each group ends.
    int member = 0;
    for (int group = 0; group < pose.GetPartGroupCounts().GetSize(); ++group) {
        if (group > 0)
            text += " |";
        for (int i = 0; i < pose.GetPartGroupCounts()[group]; ++i, ++member) {
            const MirellPose::PartData& part = pose.GetPartGroups()[member];
            // The leading space is left out only while the text is empty. An empty first group
            // therefore gives " | B", and an empty middle one "A | | B".
            text += std::string(text.empty() ? "" : " ") + part.PartId->GetString().GetRawString();
            for (int link = 0; link < part.Link.GetSize(); ++link)
                text += (link == 0 ? "[" : ",") + std::string(part.Link[link].PartId->GetString().GetRawString());
            if (part.Link.GetSize() > 0)
                text += "]";
        }
    }
    return text;
}

} // namespace

TEST(MirellPoseFile, FadeInTime)
{
    struct Case
    {
        const char* file;
        float seconds;
        std::size_t warnings;
    };
    // Null and negative times fall back to 0.5 s silently, while values of another type or not
    // finite also log a warning. Zero is a valid time and must not be taken for a missing one.
    const std::vector<Case> cases = {
        {R"({"Groups": []})", 0.5f, 0},       {R"({"FadeInTime": 1.5})", 1.5f, 0},
        {R"({"FadeInTime": 0})", 0.0f, 0},    {R"({"FadeInTime": -1})", 0.5f, 0},
        {R"({"FadeInTime": null})", 0.5f, 0}, {R"({"FadeInTime": "fast"})", 0.5f, 1},
        {R"({"FadeInTime": [1]})", 0.5f, 1},  {R"({"FadeInTime": true})", 0.5f, 1},
        {R"({"FadeInTime": 1e39})", 0.5f, 1}, // infinity
        {R"({"FadeInTime": -nan})", 0.5f, 1}, // read as NaN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Cleared before the pose is created, so the count below covers this file's warnings
        // alone.
        FrameworkTest::clearLog();
        PosePointer pose = createPose(c.file);
        ASSERT_TRUE(pose);
        EXPECT_EQ(pose->GetFadeTimeSeconds(), c.seconds);
        EXPECT_EQ(FrameworkTest::warningLines().size(), c.warnings);
    }
}

TEST(MirellPoseFile, GroupsMembersAndLinks)
{
    struct Case
    {
        const char* name;
        const char* file;
        const char* structure;
        std::size_t warnings;
    };
    // An entry that is not an array is dropped along with its place, but an array whose members
    // are all unusable stays as an empty group. Each dropped entry costs one warning: the six
    // members in the "Id text" case leave B and five warnings. Null is accepted silently as the
    // whole Link value, yet warned about as an element inside it.
    const std::vector<Case> cases = {
        {"groups in file order", R"({"Groups": [[{"Id": "A", "Link": ["LA", "LB"]}, {"Id": "B"}], [{"Id": "C"}]]})",
         "A[LA,LB] B | C", 0},
        {"no Groups", R"({"FadeInTime": 1})", "", 0},
        {"an empty group keeps its place", R"({"Groups": [[{"Id": "A"}], [], [{"Id": "B"}]]})", "A | | B", 0},
        {"Groups not an array", R"({"Groups": {"A": [{"Id": "A"}]}})", "", 1},
        {"a group not an array", R"({"Groups": [{"Id": "A"}, [{"Id": "B"}], "C"]})", "B", 2},
        {"members without an Id text",
         R"({"Groups": [[{"Link": ["LA"]}, {"Id": 5}, "A", {"Id": "B"}, null, {"Id": {"x": 1}}]]})", "B", 5},
        {"a group of unusable members only", R"({"Groups": [[{"Id": 1}], [{"Id": "B"}]]})", " | B", 1},
        {"Link not an array", R"({"Groups": [[{"Id": "A", "Link": "LA"}]]})", "A", 1},
        {"Link null", R"({"Groups": [[{"Id": "A", "Link": null}]]})", "A", 0},
        {"links that are not texts",
         R"({"Groups": [[{"Id": "A", "Link": ["LA", 3, null, {"Id": "X"}, ["Y"], "LB"]}]]})", "A[LA,LB]", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameworkTest::clearLog();
        PosePointer pose = createPose(c.file);
        ASSERT_TRUE(pose);
        EXPECT_EQ(describe(*pose), c.structure);
        EXPECT_EQ(FrameworkTest::warningLines().size(), c.warnings);
        // Creating a pose involves no model, so the members cannot have real part indices yet.
        for (const MirellPose::PartData& part : pose->GetPartGroups())
            EXPECT_EQ(part.PartIndex, -1) << "indices are looked up on the first update";
    }
}

TEST(MirellPoseFile, DeletingAPoseGivesBackAllItsMemory)
{
    const std::string file = R"({"Groups": [[{"Id": "A", "Link": ["LA", "LB"]}, {"Id": "B"}], [{"Id": "C"}]]})";
    // Ids live as long as the process: intern them before counting.
    createPose(file);
    {
        // Building a model once lets anything it allocates for the life of the process happen
        // before the baseline is taken.
        SwitchModel warmUp;
    }
    const long before = FrameworkTest::liveAllocations();
    {
        SwitchModel loaded;
        PosePointer pose = createPose(file);
        // The update is included so that whatever it allocates must be given back too.
        pose->UpdateParameters(loaded.model, 0.1f);
    }
    EXPECT_EQ(FrameworkTest::liveAllocations(), before);
}

TEST(MirellPoseFile, TextsThatAreNotJsonObjectsAreRefused)
{
    // The callback reports whether the bytes were accepted: Create returns null for a refused
    // text. The length is passed along with the data, so the text's extent does not depend on a
    // terminator.
    FrameworkTest::expectNonObjectsRefused("pose file", [](const std::string& bytes) {
        MirellPose* pose = MirellPose::Create(bytes.data(), bytes.size());
        MirellPose::Delete(pose);
        return pose != nullptr;
    });
}
