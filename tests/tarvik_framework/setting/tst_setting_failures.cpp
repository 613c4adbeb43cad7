// Settings that cannot be used are refused with the framework exception ("Invalid
// JSON!" and its kin), its banner on standard output and nothing created.

#include "tarvik/framework/auto_setup.h"
#include "tarvik/framework/exception.h"
#include "tarvik/setting/settings_reader.h"
#include "tarvik/setting/settings_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Pelora::Tarvik::Framework;
using Pelora::Mirell::Framework::Ex::Stage2::ModelSetting;

namespace {

// The whole banner for this failure, with the newline that ends its second line. Tests compare
// output with it exactly or as an ending, so a line printed after the banner fails both kinds of
// check.
const std::string Banner = "=== tarvik Exception === \nwhat:Invalid JSON!\n";

struct Failure
{
    std::string what;   // empty when nothing was thrown
    std::string output; // standard output while loading
};

// Loads the settings and hands back the exception text together with what was printed on the way.
// A load that succeeds leaves `what` empty, so the caller's comparison with the expected message
// fails.
Failure loadExpectingFailure(const std::string& json)
{
    autoSetup(); // its start-up lines are not part of what is checked
    Failure failure;
    testing::internal::CaptureStdout();
    try {
        // The loader returns a raw pointer that the caller owns; deleting it at once frees the
        // record if the load succeeds after all.
        delete Setting::Model::loadFromModel3Json("/models/a/a.model3.json", json);
    } catch (const Exception& exception) {
        failure.what = exception.what();
    }
    // Fetching the text also ends the capture, so this stands after the catch and runs whether or
    // not the load threw.
    failure.output = testing::internal::GetCapturedStdout();
    return failure;
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The size check has to come first: for a text shorter than `end` the unsigned subtraction
    // would wrap round and compare would throw for a position past the end.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

TEST(SettingFailures, TextTheReaderCannotParse)
{
    const std::vector<std::string> texts = {
        "",
        "   ",
        R"({"FileReferences": {"Moc": "a.moc3")",
        R"({"FileReferences": {"Moc": "\u0061.moc3"}})",
        R"({"FileReferences": {"Moc": "a.moc3", "Textures": [,]}})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const Failure failure = loadExpectingFailure(text);
        EXPECT_EQ(failure.what, "Invalid JSON!");
        // The reader's own parse message may come first; no hint line follows.
        EXPECT_TRUE(endsWith(failure.output, Banner)) << failure.output;
    }
}

TEST(SettingFailures, SettingsWithoutAMoc)
{
    // The moc is missing, null or empty in the first three texts. In the others it stands where it
    // does not count: at the top level, in place of the FileReferences object, or inside an array
    // at the root.
    const std::vector<std::string> texts = {
        R"({"FileReferences": {"Motions": {"Idle": [{"File": "a"}]}}})",
        R"({"FileReferences": {"Moc": null, "Motions": {"Idle": [{"File": "a"}]}}})",
        R"({"FileReferences": {"Moc": "", "Motions": {"Idle": [{"File": "a"}]}}})",
        R"({"Moc": "a.moc3"})",
        R"({"FileReferences": "a.moc3"})",
        R"([{"FileReferences": {"Moc": "a.moc3"}}])",
    };
    // Motions are there, but no entry is made and no id taken.
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Each call takes an id, so two calls with nothing between them differ by one. Had the
        // failed load made its single motion entry, the second call would return nextMotion + 2.
        const int nextMotion = Setting::nextMotionId();
        const Failure failure = loadExpectingFailure(text);
        EXPECT_EQ(failure.what, "Invalid JSON!");
        // These texts do parse, so unlike in the test above the banner has to be the whole output,
        // with no parse message before it.
        EXPECT_EQ(failure.output, Banner);
        EXPECT_EQ(Setting::nextMotionId(), nextMotion + 1);
    }
}

TEST(SettingFailures, RecordFromSettingsThatAreNotValid)
{
    const std::string json = R"({"FileReferences": {"Moc": ""}})";
    // Builds the record straight from a parsed setting, without loadFromModel3Json, to show that
    // the constructor itself refuses a setting that is not valid.
    ModelSetting setting(json.data(), json.size());
    EXPECT_FALSE(setting.IsValid());
    try {
        Setting::Model("/models/a/", "a.model3.json", setting);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& exception) {
        EXPECT_STREQ(exception.what(), "Invalid JSON!");
    }
}

TEST(SettingFailures, MoreTexturesThanTheRendererTakes)
{
    // Writes a file with the given number of textures, all of the same name: repeated names count
    // one by one. The Idle motion is there so that an entry made before the refusal would show up
    // in the motion ids.
    const auto settingsNaming = [](int textures) {
        std::string list;
        for (int i = 0; i < textures; ++i)
            list += std::string(i ? ", " : "") + "\"t.png\"";
        return R"({"FileReferences": {"Moc": "a.moc3", "Textures": [)" + list
               + R"(], "Motions": {"Idle": [{"File": "a"}]}}})";
    };
    const int nextMotion = Setting::nextMotionId();
    const Failure failure = loadExpectingFailure(settingsNaming(Setting::Model::maximumTextureCount + 1));
    // Written out as numbers, so changing the limit of 64 fails here and has to be a deliberate
    // step.
    EXPECT_EQ(failure.what, "Too many textures! count:65, at most 64");
    EXPECT_EQ(Setting::nextMotionId(), nextMotion + 1); // no entry was made

    autoSetup();
    const std::string atTheLimit = settingsNaming(Setting::Model::maximumTextureCount);
    // Exactly 64 textures still load, which pins the check to "more than" the limit.
    std::unique_ptr<Setting::Model> record(Setting::Model::loadFromModel3Json("/models/a/a.model3.json", atTheLimit));
    EXPECT_EQ(record->textures.size(), std::size_t(Setting::Model::maximumTextureCount));
}

TEST(SettingFailures, MoreMotionsOrExpressionsThanAModelReads)
{
    struct Case
    {
        const char* what;
        std::string entry; // one entry of the list
        // A plain function pointer is enough, because the lambdas below capture nothing and
        // convert to one.
        std::string (*listOf)(const std::string& entries);
        int maximum;
    };
    const std::vector<Case> cases = {
        {"motions", R"({"File": "m.motion3.json"})",
         [](const std::string& entries) { return R"("Motions": {"Idle": [)" + entries + "]}"; },
         Setting::Model::maximumMotionCount},
        {"expressions", R"({"Name": "e", "File": "e.exp3.json"})",
         [](const std::string& entries) { return R"("Expressions": [)" + entries + "]"; },
         Setting::Model::maximumExpressionCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto settingsNaming = [&](int count) {
            std::string entries;
            for (int i = 0; i < count; ++i)
                entries += (i ? "," : "") + c.entry;
            return R"({"FileReferences": {"Moc": "a.moc3", )" + c.listOf(entries) + "}}";
        };
        const Failure failure = loadExpectingFailure(settingsNaming(c.maximum + 1));
        // The message is put together from the limit itself, so this test follows a changed limit,
        // unlike the texture message above.
        EXPECT_EQ(failure.what, std::string("Too many ") + c.what + "! count:" + std::to_string(c.maximum + 1)
                                    + ", at most " + std::to_string(c.maximum));
        std::unique_ptr<Setting::Model> record(
            Setting::Model::loadFromModel3Json("/models/a/a.model3.json", settingsNaming(c.maximum)));
        // Each file names just one of the two lists and the other stays empty, so the sum is the
        // length of the list under test.
        EXPECT_EQ(record->motions.size() + record->expressions.size(), std::size_t(c.maximum));
    }
}
