// Setting::Model: the record read from a settings file, its folder and file name,
// the motion and expression ids, and finding a motion by id.

#include "settings_texts.h"
#include "tarvik/setting/settings_record.h"

#include <mirell_framework/framework/mirell_framework.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Pelora::Mirell::Framework::MirellFramework;
using namespace Pelora::Tarvik::Framework::Setting;
using namespace SettingTest;

namespace {

// Takes the text first and the path second, the reverse of loadFromModel3Json, and puts the raw
// pointer it returns under a unique_ptr. The settings come from the text; the path supplies the
// record's folder and file name and need not exist on disk.
std::unique_ptr<Model> load(const std::string& json, const std::filesystem::path& path = "/models/a/a.model3.json")
{
    return std::unique_ptr<Model>(Model::loadFromModel3Json(path, json));
}

} // namespace

TEST(SettingRecord, OnlyAMoc)
{
    // What the file leaves out becomes an empty string or an empty list, so users of the record
    // can test for emptiness and need no separate flag.
    const std::unique_ptr<Model> record = load(withReferences(""));
    EXPECT_EQ(record->moc, "avatar.moc3");
    EXPECT_TRUE(record->textures.empty());
    EXPECT_EQ(record->pose, "");
    EXPECT_EQ(record->physics, "");
    EXPECT_EQ(record->userData, "");
    EXPECT_EQ(record->displayInfo, "");
    EXPECT_TRUE(record->motions.empty());
    EXPECT_TRUE(record->expressions.empty());
    EXPECT_TRUE(record->hitAreas.empty());
}

TEST(SettingRecord, EveryFieldOfACompleteFile)
{
    const std::unique_ptr<Model> record = load(CompleteFile);
    EXPECT_EQ(record->dir, "/models/a/");
    EXPECT_EQ(record->fileName, "a.model3.json");
    EXPECT_EQ(record->moc, "avatar.moc3");
    EXPECT_EQ(record->textures, (std::vector<std::string>{"avatar.1024/texture_00.png", "avatar.1024/texture_01.png"}));
    EXPECT_EQ(record->physics, "avatar.physics3.json");
    EXPECT_EQ(record->pose, "avatar.pose3.json");
    EXPECT_EQ(record->userData, "avatar.userdata3.json");
    EXPECT_EQ(record->displayInfo, "avatar.cdi3.json");

    // Group by group in the order of the file, then in array order.
    ASSERT_EQ(record->motions.size(), 3u);
    // TapBody stands before Idle although it sorts after it by name, so sorting the groups would
    // break this.
    const MotionEntry& tap = record->motions[0];
    EXPECT_EQ(tap.file, "motions/tap.motion3.json");
    EXPECT_EQ(tap.group, "TapBody");
    EXPECT_EQ(tap.sound, "sounds/tap.wav");
    // Exact comparison works here, as 0.25, 0.5 and 1.5 have exact binary forms. A fade time the
    // file does not give is read as -1, which keeps it apart from a real time of 0.
    EXPECT_EQ(tap.fadeIn, 0.25f);
    EXPECT_EQ(tap.fadeOut, -1.0f);
    const MotionEntry& idle0 = record->motions[1];
    EXPECT_EQ(idle0.file, "motions/idle_0.motion3.json");
    EXPECT_EQ(idle0.group, "Idle");
    EXPECT_EQ(idle0.sound, "");
    EXPECT_EQ(idle0.fadeIn, 0.5f);
    EXPECT_EQ(idle0.fadeOut, 1.5f);
    const MotionEntry& idle1 = record->motions[2];
    EXPECT_EQ(idle1.file, "motions/idle_1.motion3.json");
    EXPECT_EQ(idle1.group, "Idle");
    EXPECT_EQ(idle1.fadeIn, -1.0f);
    EXPECT_EQ(idle1.fadeOut, -1.0f);

    ASSERT_EQ(record->expressions.size(), 2u);
    EXPECT_EQ(record->expressions[1].name, "angry");
    EXPECT_EQ(record->expressions[1].file, "expressions/angry.exp3.json");
    EXPECT_EQ(record->expressions[1].dir, "/models/a/");
    // The index is the zero-based place in the file's array, so the second expression has 1; the
    // hit areas below count the same way.
    EXPECT_EQ(record->expressions[1].index, 1);

    ASSERT_EQ(record->hitAreas.size(), 2u);
    EXPECT_EQ(record->hitAreas[1].id, "HitAreaBody");
    EXPECT_EQ(record->hitAreas[1].name, "Body");
    EXPECT_EQ(record->hitAreas[1].dir, "/models/a/");
    EXPECT_EQ(record->hitAreas[1].index, 1);
}

TEST(SettingRecord, MotionEntriesFromIncompleteMotions)
{
    struct Case
    {
        const char* motion;
        const char* file;
        const char* sound;
        float fadeIn;
        float fadeOut;
    };
    // Missing and null fields act alike: an absent File reads as "NullValue", an absent Sound as
    // an empty string and an absent fade as -1. A value of the wrong type is converted instead:
    // the number 1 becomes "1.000000", while "slow" and false become a fade of 0 and not -1. An
    // element that is no object still makes an entry, with everything absent.
    const std::vector<Case> cases = {
        {"{}", "NullValue", "", -1.0f, -1.0f},
        {R"({"File": "a.motion3.json", "Sound": null, "FadeInTime": null})", "a.motion3.json", "", -1.0f, -1.0f},
        {R"({"File": 1, "FadeInTime": "slow", "FadeOutTime": false})", "1.000000", "", 0.0f, 0.0f},
        {R"("not an object")", "NullValue", "", -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motion);
        const std::unique_ptr<Model> record = load(withIdleMotions(c.motion));
        // Even a useless element counts as one motion. This is an ASSERT because the next line
        // reads the first entry.
        ASSERT_EQ(record->motions.size(), 1u);
        const MotionEntry& entry = record->motions[0];
        EXPECT_EQ(entry.file, c.file);
        EXPECT_EQ(entry.group, "Idle");
        EXPECT_EQ(entry.sound, c.sound);
        EXPECT_EQ(entry.fadeIn, c.fadeIn);
        EXPECT_EQ(entry.fadeOut, c.fadeOut);
    }
}

TEST(SettingRecord, ExpressionsAndHitAreasWithoutTheirTexts)
{
    // Elements without texts are kept, so the places of the later ones do not shift: the bare 5 is
    // still hit area 1. Absent names, files and ids read as "NullValue", and the number 2 becomes
    // "2.000000".
    const std::unique_ptr<Model> record =
        load(R"({"FileReferences": {"Moc": "m.moc3", "Expressions": [{}, {"Name": 2}]}, "HitAreas": [{}, 5]})");
    ASSERT_EQ(record->expressions.size(), 2u);
    EXPECT_EQ(record->expressions[0].name, "NullValue");
    EXPECT_EQ(record->expressions[0].file, "NullValue");
    EXPECT_EQ(record->expressions[1].name, "2.000000");
    ASSERT_EQ(record->hitAreas.size(), 2u);
    EXPECT_EQ(record->hitAreas[0].id, "NullValue");
    EXPECT_EQ(record->hitAreas[1].name, "NullValue");
    EXPECT_EQ(record->hitAreas[1].index, 1);
}

TEST(SettingRecord, IdsFollowReadingOrderAndContinueAcrossLoads)
{
    const std::unique_ptr<Model> first = load(CompleteFile);
    const std::unique_ptr<Model> second = load(CompleteFile);
    // The counter runs on through the whole process and other tests take ids too, so all
    // expectations are relative to the first id seen here.
    const int n = first->motions[0].id;
    std::vector<int> motionIds;
    // Raw pointers, since an initializer list copies its elements and a unique_ptr cannot be
    // copied.
    for (const Model* record : {first.get(), second.get()}) {
        for (const MotionEntry& entry : record->motions)
            motionIds.push_back(entry.id);
    }
    // Three motions per load: the first record holds n to n + 2 and the second goes on with n + 3
    // to n + 5.
    EXPECT_EQ(motionIds, (std::vector<int>{n, n + 1, n + 2, n + 3, n + 4, n + 5}));
    // A motion added at run time takes the next one.
    EXPECT_EQ(nextMotionId(), n + 6);

    // Expressions count on their own.
    const int e = first->expressions[0].id;
    EXPECT_EQ(first->expressions[1].id, e + 1);
    EXPECT_EQ(second->expressions[0].id, e + 2);
    EXPECT_EQ(second->expressions[1].id, e + 3);
}

TEST(SettingRecord, FolderKeepsItsSeparatorAndItsBytes)
{
    struct Case
    {
        std::filesystem::path path;
        const char* dir;
        const char* fileName;
    };
    // Folder and file name put together give the path back unchanged. Doubled separators and ".."
    // are not tidied up, and a bare file name gives an empty folder, not "./". In the last case
    // the bytes ff and fe, which never occur in UTF-8, have to come through as they are, so no
    // step may convert the text.
    const std::vector<Case> cases = {
        {"/models/a/a.model3.json", "/models/a/", "a.model3.json"},
        {"/a.model3.json", "/", "a.model3.json"},
        {"relative/a.model3.json", "relative/", "a.model3.json"},
        {"a.model3.json", "", "a.model3.json"},
        {"/models//a/../a.model3.json", "/models//a/../", "a.model3.json"},
        {"/models/\xe3\x83\xa2\xff/\xfe.model3.json", "/models/\xe3\x83\xa2\xff/", "\xfe.model3.json"},
    };
    // One expression is included because each entry carries its own copy of the folder, which is
    // checked along with the record's.
    const std::string json = withReferences(R"("Expressions": [{"Name": "e", "File": "e.exp3.json"}])");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const std::unique_ptr<Model> record = load(json, c.path);
        EXPECT_EQ(record->dir, c.dir);
        EXPECT_EQ(record->fileName, c.fileName);
        // at() throws when there is no expression, so a lost entry fails the test instead of
        // reading past the end.
        EXPECT_EQ(record->expressions.at(0).dir, c.dir);
    }
}

TEST(SettingRecord, DisplayInfo)
{
    struct Case
    {
        const char* name;
        std::string json;
        const char* displayInfo;
    };
    // Only a DisplayInfo directly inside FileReferences counts. The key with a dot guards against
    // a lookup by dotted path, in which "FileReferences.DisplayInfo" at the top level could be
    // mistaken for the nested member. In the last case the number 3 gives an empty string, not
    // "3.000000" as a number does for a motion's File.
    const std::vector<Case> cases = {
        {"nested", withReferences(R"("DisplayInfo": "a.cdi3.json")"), "a.cdi3.json"},
        {"absent", withReferences(""), ""},
        {"a top-level key with a dot", withRootMembers(R"("FileReferences.DisplayInfo": "a.cdi3.json")"), ""},
        {"under another object", withRootMembers(R"("Other": {"DisplayInfo": "a.cdi3.json"})"), ""},
        // Texts the property-tree parser refuses and the settings reader accepts
        // load with the settings reader's string.
        {"trailing comma", withReferences(R"("DisplayInfo": "a.cdi3.json",)"), "a.cdi3.json"},
        {"leading comment", "// Maru's model\n" + withReferences(R"("DisplayInfo": "a.cdi3.json")"), "a.cdi3.json"},
        {"text after the object", withReferences(R"("DisplayInfo": "a.cdi3.json")") + " end", "a.cdi3.json"},
        {"refused, no display info", withReferences(R"("Physics": "p.physics3.json",)"), ""},
        {"refused, display info not a string", withReferences(R"("DisplayInfo": 3,)"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary record lives until the end of this statement, long enough for its string
        // to be compared.
        EXPECT_EQ(load(c.json)->displayInfo, c.displayInfo);
    }
}

TEST(SettingRecord, MotionIndexOfId)
{
    const std::unique_ptr<Model> record = load(CompleteFile);
    const int first = record->motions[0].id;
    // The three motions have the ids first to first + 2. The id after them and -1 belong to none,
    // and the answer for those is -1, which can never be a valid index.
    EXPECT_EQ(record->motionIndexOf(first), 0);
    EXPECT_EQ(record->motionIndexOf(first + 2), 2);
    EXPECT_EQ(record->motionIndexOf(first + 3), -1);
    EXPECT_EQ(record->motionIndexOf(-1), -1);

    // Motions change at run time; the search follows them and takes the first match.
    record->motions.erase(record->motions.begin());
    // The list now holds the ids first + 1, first + 2 and first + 1 again. The removed id is no
    // longer found, and the repeated one gives index 0, not 2.
    record->motions.push_back(record->motions[0]);
    EXPECT_EQ(record->motionIndexOf(first), -1);
    EXPECT_EQ(record->motionIndexOf(first + 1), 0);
    EXPECT_EQ(record->motionIndexOf(first + 2), 1);
}

TEST(SettingRecord, EmptyRecordStartsTheFramework)
{
    // This constructor takes the folder and file name already split and reads no settings, so the
    // rest stays empty. The framework has to be up afterwards all the same, as after a load.
    const Model record("/models/a/", "a.model3.json");
    EXPECT_TRUE(MirellFramework::IsStarted());
    EXPECT_TRUE(MirellFramework::IsInitialized());
    EXPECT_EQ(record.dir, "/models/a/");
    EXPECT_EQ(record.fileName, "a.model3.json");
    EXPECT_EQ(record.moc, "");
    EXPECT_TRUE(record.textures.empty());
    EXPECT_TRUE(record.motions.empty());
    EXPECT_TRUE(record.expressions.empty());
    EXPECT_TRUE(record.hitAreas.empty());
}

TEST(SettingRecord, LoadingStartsTheFramework)
{
    EXPECT_EQ(load(withReferences(""))->moc, "avatar.moc3");
    // The loaded record is already destroyed here, so the framework has to outlive the record that
    // needed it.
    EXPECT_TRUE(MirellFramework::IsInitialized());
}
