// MirellModelSettingJson: the file names, lists and motion values of a settings
// file, and what absent keys, other types and indexes outside a list read as.

#include "framework_test_support.h"
#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/setting/mirell_model_setting_json.h"
#include "settings_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Pelora::Mirell::Framework;
using namespace SettingTest;

namespace {

// The length goes along with the pointer, so the text is taken by size and not up to a zero byte.
// Callers often pass a temporary string that is gone once the reader exists, as in
// `read(CompleteFile)`, so every later answer must come from what the reader holds itself and not
// from this buffer.
MirellModelSettingJson read(const std::string& text)
{
    return MirellModelSettingJson(text.data(), text.size());
}

// Ids are interned, so comparing two handles compares their texts. Asking for a text that has no
// id yet creates one, so a wrong expectation shows up as a different handle and not as a missing
// one.
const MirellId* idOf(const char* text)
{
    return MirellFramework::GetIdManager()->GetId(text);
}

} // namespace

// Counts are asserted and not just expected wherever entries are read by index afterwards: a list
// that came out short ends the test there and does not fill the report with mismatched entries.
TEST(ModelSettingFiles, EveryValueOfACompleteFile)
{
    MirellModelSettingJson setting = read(CompleteFile);
    // A file that does not parse answers like an empty one, so without this stop every check below
    // would fail for the same reason.
    ASSERT_TRUE(setting.IsParsed());
    EXPECT_STREQ(setting.GetMocFileName(), "avatar.moc3");
    ASSERT_EQ(setting.GetTextureCount(), 2);
    EXPECT_STREQ(setting.GetTextureFileName(0), "avatar.1024/texture_00.png");
    EXPECT_STREQ(setting.GetTextureFileName(1), "avatar.1024/texture_01.png");
    EXPECT_STREQ(setting.GetPhysicsFileName(), "avatar.physics3.json");
    EXPECT_STREQ(setting.GetPoseFileName(), "avatar.pose3.json");
    EXPECT_STREQ(setting.GetUserDataFileName(), "avatar.userdata3.json");

    ASSERT_EQ(setting.GetExpressionCount(), 2);
    EXPECT_STREQ(setting.GetExpressionName(1), "angry");
    EXPECT_STREQ(setting.GetExpressionFileName(1), "expressions/angry.exp3.json");

    ASSERT_EQ(setting.GetHitAreaCount(), 2);
    // The getter gives an id handle and not a text, so it is checked by pointer against the id of
    // the same text.
    EXPECT_EQ(setting.GetHitAreaId(0), idOf("HitAreaHead"));
    EXPECT_STREQ(setting.GetHitAreaName(0), "Head");
    EXPECT_EQ(setting.GetHitAreaId(1), idOf("HitAreaBody"));

    // Groups in the order of the file, not sorted.
    ASSERT_EQ(setting.GetMotionGroupCount(), 2);
    // TapBody is written first in the file, so a list sorted by name would swap these two.
    EXPECT_STREQ(setting.GetMotionGroupName(0), "TapBody");
    EXPECT_STREQ(setting.GetMotionGroupName(1), "Idle");
    EXPECT_EQ(setting.GetMotionCount("TapBody"), 1);
    ASSERT_EQ(setting.GetMotionCount("Idle"), 2);
    // A motion is addressed by its group name and its index within that group, so Idle starts at 0
    // although TapBody comes before it in the file.
    EXPECT_STREQ(setting.GetMotionFileName("Idle", 0), "motions/idle_0.motion3.json");
    EXPECT_STREQ(setting.GetMotionFileName("Idle", 1), "motions/idle_1.motion3.json");
    EXPECT_FLOAT_EQ(setting.GetMotionFadeInTime("Idle", 0), 0.5f);
    EXPECT_FLOAT_EQ(setting.GetMotionFadeOutTime("Idle", 0), 1.5f);
    EXPECT_STREQ(setting.GetMotionSoundFileName("TapBody", 0), "sounds/tap.wav");
}

// Two fallbacks are told apart here. An absent or null physics file, user data file or motion
// sound reads as an empty text, while a null texture or a missing expression name, hit area name
// or motion file reads as "NullValue". Values of another type are not refused but turned into
// text: the number 7 gives "7.000000" and true gives "true".
TEST(ModelSettingFiles, AbsentKeysAndOtherTypesGiveTheirTexts)
{
    using Ask = std::function<const char*(MirellModelSettingJson&)>;
    // Some getters take an index or a group name and others take nothing. Wrapping each call in
    // the same signature lets one table hold them all.
    const Ask moc = [](MirellModelSettingJson& s) { return s.GetMocFileName(); };
    const Ask physics = [](MirellModelSettingJson& s) { return s.GetPhysicsFileName(); };
    const Ask pose = [](MirellModelSettingJson& s) { return s.GetPoseFileName(); };
    const Ask userData = [](MirellModelSettingJson& s) { return s.GetUserDataFileName(); };
    const Ask firstTexture = [](MirellModelSettingJson& s) { return s.GetTextureFileName(0); };
    const Ask firstExpressionName = [](MirellModelSettingJson& s) { return s.GetExpressionName(0); };
    const Ask firstExpressionFile = [](MirellModelSettingJson& s) { return s.GetExpressionFileName(0); };
    const Ask firstHitAreaName = [](MirellModelSettingJson& s) { return s.GetHitAreaName(0); };
    // The group name must stay the one `withIdleMotions` writes, or these cases would test a
    // missing group instead of a faulty motion.
    const Ask firstMotionFile = [](MirellModelSettingJson& s) { return s.GetMotionFileName("Idle", 0); };
    const Ask firstMotionSound = [](MirellModelSettingJson& s) { return s.GetMotionSoundFileName("Idle", 0); };
    struct Case
    {
        const char* name;
        std::string file;
        Ask ask;
        // Compared by content, so it must never be null; getters that can answer null are tested
        // elsewhere.
        const char* expected;
    };
    // The level at which something is missing matters. A motion `{}` inside Idle gives "NullValue"
    // for its file, but an Idle group that is itself null gives an empty text for the same
    // question.
    const std::vector<Case> cases = {
        {"moc as a number", R"({"FileReferences": {"Moc": 7}})", moc, "7.000000"},
        {"moc null", R"({"FileReferences": {"Moc": null}})", moc, ""},
        {"no file references", R"({"Moc": "avatar.moc3"})", moc, ""},
        {"physics absent", withReferences(""), physics, ""},
        {"physics null", withReferences(R"("Physics": null)"), physics, ""},
        {"physics as a number", withReferences(R"("Physics": 1)"), physics, "1.000000"},
        {"pose as a boolean", withReferences(R"("Pose": true)"), pose, "true"},
        {"user data absent", withReferences(""), userData, ""},
        {"user data null", withReferences(R"("UserData": null)"), userData, ""},
        {"texture as a number", withReferences(R"("Textures": [2])"), firstTexture, "2.000000"},
        {"texture null", withReferences(R"("Textures": [null])"), firstTexture, "NullValue"},
        {"expression without a name", withReferences(R"("Expressions": [{"File": "a.exp3.json"}])"),
         firstExpressionName, "NullValue"},
        {"expression without a file", withReferences(R"("Expressions": [{"Name": "a"}])"), firstExpressionFile,
         "NullValue"},
        {"expression that is not an object", withReferences(R"("Expressions": ["smile"])"), firstExpressionName,
         "NullValue"},
        {"hit area without a name", R"({"FileReferences": {"Moc": "m"}, "HitAreas": [{"Id": "A"}]})", firstHitAreaName,
         "NullValue"},
        {"motion without a file", withIdleMotions("{}"), firstMotionFile, "NullValue"},
        {"motion file as a number", withIdleMotions(R"({"File": 4})"), firstMotionFile, "4.000000"},
        {"motion group that is null", withReferences(R"("Motions": {"Idle": null})"), firstMotionFile, ""},
        {"motion without a sound", withIdleMotions(R"({"File": "a"})"), firstMotionSound, ""},
        {"motion sound null", withIdleMotions(R"({"Sound": null})"), firstMotionSound, ""},
        {"motion sound as a number", withIdleMotions(R"({"Sound": 3})"), firstMotionSound, "3.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new reader for each case keeps a failed lookup in one case from affecting the next.
        // The getter's pointer is compared while this reader is still alive.
        MirellModelSettingJson setting = read(c.file);
        // These files are all well formed and only their values are odd, so a parse failure would
        // mean the case itself is wrong. The assertion leaves the whole test, so later cases do
        // not run.
        ASSERT_TRUE(setting.IsParsed());
        EXPECT_STREQ(c.ask(setting), c.expected);
    }
}

// The count depends on the type of the list, not on how much it holds: `Textures` as an object
// with two members still counts 0. Motions work the other way round, since the groups are the
// members of an object, and there an array counts 0.
TEST(ModelSettingFiles, ListsThatAreNotArraysHaveNoElements)
{
    using Count = std::function<int(MirellModelSettingJson&)>;
    const Count textures = [](MirellModelSettingJson& s) { return s.GetTextureCount(); };
    const Count expressions = [](MirellModelSettingJson& s) { return s.GetExpressionCount(); };
    const Count hitAreas = [](MirellModelSettingJson& s) { return s.GetHitAreaCount(); };
    const Count groups = [](MirellModelSettingJson& s) { return s.GetMotionGroupCount(); };
    // This asks for the motions of one group, not for the number of groups, so a file whose only
    // group is Tap must also give 0.
    const Count idleMotions = [](MirellModelSettingJson& s) { return s.GetMotionCount("Idle"); };
    struct Case
    {
        const char* name;
        std::string file;
        Count count;
    };
    const std::vector<Case> cases = {
        {"textures absent", withReferences(""), textures},
        {"textures as an object", withReferences(R"("Textures": {"a": "a.png", "b": "b.png"})"), textures},
        {"textures as a text", withReferences(R"("Textures": "a.png")"), textures},
        {"expressions as an object", withReferences(R"("Expressions": {"a": {"File": "a"}})"), expressions},
        {"hit areas as an object", R"({"FileReferences": {"Moc": "m"}, "HitAreas": {"a": {"Id": "A"}}})", hitAreas},
        {"motions as an array", withReferences(R"("Motions": [{"File": "a"}])"), groups},
        {"motion group as an object", withReferences(R"("Motions": {"Idle": {"a": {"File": "a"}}})"), idleMotions},
        {"motion group absent", withReferences(R"("Motions": {"Tap": [{"File": "a"}]})"), idleMotions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MirellModelSettingJson setting = read(c.file);
        EXPECT_EQ(c.count(setting), 0);
    }
}

// Three outcomes are kept apart: an absent or null time gives -1, a number gives itself, and any
// other type tried here gives 0. So true gives 0 and not 1, and a written 0 can be told from no
// time at all.
TEST(ModelSettingFiles, FadeTimes)
{
    struct Case
    {
        // The motion's own text doubles as the label of the case in the trace.
        const char* motion;
        float fadeIn;
        float fadeOut;
    };
    const std::vector<Case> cases = {
        {R"({"File": "a"})", -1.0f, -1.0f},
        {R"({"FadeInTime": null, "FadeOutTime": null})", -1.0f, -1.0f},
        {R"({"FadeInTime": 0.25, "FadeOutTime": 0})", 0.25f, 0.0f},
        {R"({"FadeInTime": "fast", "FadeOutTime": true})", 0.0f, 0.0f},
        {R"({"FadeInTime": [1], "FadeOutTime": {"s": 1}})", 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motion);
        MirellModelSettingJson setting = read(withIdleMotions(c.motion));
        // Exact comparison is fine because -1, 0 and 0.25 have exact float values.
        EXPECT_EQ(setting.GetMotionFadeInTime("Idle", 0), c.fadeIn);
        EXPECT_EQ(setting.GetMotionFadeOutTime("Idle", 0), c.fadeOut);
    }
}

// The lists asked by index here hold two entries each, so index 2 is the first one past the end
// and -1 the last one before the start.
TEST(ModelSettingFiles, IndexesOutsideTheListsReadAsAbsent)
{
    MirellModelSettingJson setting = read(CompleteFile);
    // Group names are the exception: outside the list they give a null pointer, so a caller has to
    // check before using the text.
    EXPECT_EQ(setting.GetMotionGroupName(-1), nullptr);
    EXPECT_EQ(setting.GetMotionGroupName(2), nullptr);
    EXPECT_STREQ(setting.GetTextureFileName(-1), "NullValue");
    EXPECT_STREQ(setting.GetTextureFileName(2), "NullValue");
    EXPECT_STREQ(setting.GetExpressionName(2), "NullValue");
    // An absent hit area has a real id, the one for the text "NullValue", and not a null handle.
    EXPECT_EQ(setting.GetHitAreaId(2), idOf("NullValue"));
    EXPECT_STREQ(setting.GetMotionFileName("Idle", 2), "NullValue");
    EXPECT_STREQ(setting.GetMotionSoundFileName("Idle", 2), "");
    EXPECT_EQ(setting.GetMotionFadeInTime("Idle", 2), -1.0f);

    // No group name at all is a group that is not there.
    EXPECT_EQ(setting.GetMotionCount(nullptr), 0);
    EXPECT_STREQ(setting.GetMotionFileName(nullptr, 0), "");
    // A group that is not there gives an empty text, while a missing motion in an existing group
    // gives "NullValue", as index 2 of Idle does above.
    EXPECT_STREQ(setting.GetMotionFileName("Missing", 0), "");
    EXPECT_EQ(setting.GetMotionFadeOutTime(nullptr, 0), -1.0f);
}

// The order of the calls is the point. The failing texture lookup has to come first so that a
// message is already set when the entries "smile" and 5, which have no members to look up, are
// asked for theirs.
TEST(ModelSettingFiles, AFailedLookupNeverReadsAsTheMessageOfAnEarlierOne)
{
    // The reader keeps one shared error value whose message the last failed
    // lookup sets; an entry that is not an object must not read as that message.
    MirellModelSettingJson setting =
        read(withReferences(R"("Textures": ["a.png"], "Expressions": ["smile"], "Motions": {"Idle": [5]})"));
    setting.GetTextureFileName(3); // "index out of bounds"
    EXPECT_STREQ(setting.GetExpressionName(0), "NullValue");
    EXPECT_STREQ(setting.GetMotionFileName("Idle", 0), "NullValue");
    // A text in this place would read as 0, as "fast" does in FadeTimes, so -1 shows that the time
    // counts as absent.
    EXPECT_EQ(setting.GetMotionFadeInTime("Idle", 0), -1.0f);
}

TEST(ModelSettingFiles, TextThatDoesNotParseAnswersAsAnEmptyFile)
{
    const std::vector<std::string> texts = {"", "   ", R"({"FileReferences": {"Moc": "a)",
                                            R"({"FileReferences": {"Moc": "\u0041"}})"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Taken before the reader exists and compared after the inner block has destroyed both the
        // reader and the layout map. Blocks kept by a failed parse would leave the count higher.
        const long before = FrameworkTest::liveAllocations();
        {
            MirellModelSettingJson setting = read(text);
            EXPECT_FALSE(setting.IsParsed());
            EXPECT_STREQ(setting.GetMocFileName(), "");
            EXPECT_STREQ(setting.GetTextureFolder(), "");
            EXPECT_EQ(setting.GetTextureCount(), 0);
            EXPECT_EQ(setting.GetExpressionCount(), 0);
            EXPECT_EQ(setting.GetHitAreaCount(), 0);
            EXPECT_EQ(setting.GetMotionGroupCount(), 0);
            EXPECT_EQ(setting.GetMotionGroupName(0), nullptr);
            EXPECT_STREQ(setting.GetUserDataFileName(), "");
            EXPECT_EQ(setting.GetEyeBlinkParameterCount(), 0);
            mrlMap<mrlString, float> layout;
            EXPECT_FALSE(setting.GetLayoutMap(layout));
        }
        EXPECT_EQ(FrameworkTest::liveAllocations(), before);
    }
    // A null buffer must be refused even when the length given with it is not zero.
    const MirellModelSettingJson noBuffer(nullptr, 4);
    EXPECT_FALSE(noBuffer.IsParsed());
}

// Getters are called before the reader goes away so that memory they allocate on demand is covered
// too, not just what parsing takes.
TEST(ModelSettingFiles, ReleasesTheParsedFile)
{
    const long before = FrameworkTest::liveAllocations();
    {
        MirellModelSettingJson setting = read(CompleteFile);
        setting.GetMotionGroupName(0); // builds the key list of the motion groups
        setting.GetTextureFileName(0);
    }
    EXPECT_EQ(FrameworkTest::liveAllocations(), before);
}
