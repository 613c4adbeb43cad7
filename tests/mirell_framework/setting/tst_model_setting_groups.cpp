// MirellModelSettingJson: the layout map and the eye-blink and lip-sync parameter
// ids of the Groups list.

#include "framework_test_support.h"
#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/setting/mirell_model_setting_json.h"
#include "settings_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Pelora::Mirell::Framework;
using SettingTest::withRootMembers;

namespace {

MirellModelSettingJson read(const std::string& text)
{
    return MirellModelSettingJson(text.data(), text.size());
}

// One text has one handle, so the lists of handles below can be compared directly with ==.
const MirellId* idOf(const char* text)
{
    return MirellFramework::GetIdManager()->GetId(text);
}

// Every id of one parameter group, in index order.
std::vector<const MirellId*> idsOf(MirellModelSettingJson& setting, int (MirellModelSettingJson::*count)(),
                                   MirellIdHandle (MirellModelSettingJson::*idAt)(int))
{
    // The count and the lookup come in as member pointers, so one loop serves both the eye-blink
    // and the lip-sync getters. Both must belong to the same kind of group, or the loop would run
    // to the wrong end.
    std::vector<const MirellId*> ids;
    for (int i = 0; i < (setting.*count)(); ++i)
        ids.push_back((setting.*idAt)(i));
    return ids;
}

// Keys are copied into std::string so that the result compares by text. The order of the map is
// kept, which makes a comparison of two results check the order as well as the values.
std::vector<std::pair<std::string, float>> entriesOf(const mrlMap<mrlString, float>& map)
{
    std::vector<std::pair<std::string, float>> entries;
    for (const auto& entry : map)
        entries.emplace_back(entry.First.GetRawString(), entry.Second);
    return entries;
}

} // namespace

// LipSync stands first in the file and is still found by the eye-blink test's second question, so
// groups are chosen by name and not by position. The second EyeBlink group is neither merged nor
// preferred: the result has two ids, without ParamSecondList.
TEST(ModelSettingGroups, EyeBlinkAndLipSyncIdsInFileOrder)
{
    MirellModelSettingJson setting = read(withRootMembers(R"("Groups": [
        {"Target": "Parameter", "Name": "LipSync", "Ids": ["ParamMouthOpenY"]},
        {"Target": "Parameter", "Name": "EyeBlink", "Ids": ["ParamEyeLOpen", "ParamEyeROpen"]},
        {"Target": "Parameter", "Name": "EyeBlink", "Ids": ["ParamSecondList"]}
    ])"));
    // The first group of a name counts.
    EXPECT_EQ(idsOf(setting, &MirellModelSettingJson::GetEyeBlinkParameterCount,
                    &MirellModelSettingJson::GetEyeBlinkParameterId),
              (std::vector<const MirellId*>{idOf("ParamEyeLOpen"), idOf("ParamEyeROpen")}));
    EXPECT_EQ(idsOf(setting, &MirellModelSettingJson::GetLipSyncParameterCount,
                    &MirellModelSettingJson::GetLipSyncParameterId),
              (std::vector<const MirellId*>{idOf("ParamMouthOpenY")}));
}

// Most cases spoil one condition for finding ids: the list must be an array, its entries objects,
// the name an exact match and the ids an array. An object that has the right name and ids but
// stands directly under `Groups` gives nothing.
TEST(ModelSettingGroups, GroupsWithoutUsableIds)
{
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no groups", withRootMembers(R"("Layout": {})")},
        {"groups as an object", withRootMembers(R"("Groups": {"Name": "EyeBlink", "Ids": ["A"]})")},
        {"ids as a text", withRootMembers(R"("Groups": [{"Name": "EyeBlink", "Ids": "A"}])")},
        {"ids absent", withRootMembers(R"("Groups": [{"Name": "EyeBlink"}])")},
        {"ids empty", withRootMembers(R"("Groups": [{"Name": "EyeBlink", "Ids": []}])")},
        {"name differs in case", withRootMembers(R"("Groups": [{"Name": "eyeblink", "Ids": ["A"]}])")},
        {"name as a number", withRootMembers(R"("Groups": [{"Name": 1, "Ids": ["A"]}])")},
        {"group not an object", withRootMembers(R"("Groups": ["EyeBlink", ["A"]])")},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        MirellModelSettingJson setting = read(file);
        EXPECT_EQ(setting.GetEyeBlinkParameterCount(), 0);
        // No case names a LipSync group, so this must be 0 whatever is wrong with the other one.
        EXPECT_EQ(setting.GetLipSyncParameterCount(), 0);
    }
}

TEST(ModelSettingGroups, ParameterIdsOutsideTheListOrNotTexts)
{
    MirellModelSettingJson setting = read(withRootMembers(R"("Groups": [{"Name": "EyeBlink", "Ids": [null, 2]}])"));
    // The count covers every entry of the array, including those that are not texts.
    ASSERT_EQ(setting.GetEyeBlinkParameterCount(), 2);
    EXPECT_EQ(setting.GetEyeBlinkParameterId(0), idOf("NullValue"));
    // A number becomes text before it becomes an id, so 2 is the id of "2.000000" and not of "2".
    EXPECT_EQ(setting.GetEyeBlinkParameterId(1), idOf("2.000000"));
    EXPECT_EQ(setting.GetEyeBlinkParameterId(2), idOf("NullValue"));
    // Without a LipSync group even index 0 is outside the list, and the answer is the same id as
    // for an index past the end.
    EXPECT_EQ(setting.GetLipSyncParameterId(0), idOf("NullValue"));
}

TEST(ModelSettingGroups, LayoutMapInFileOrder)
{
    MirellModelSettingJson setting =
        read(withRootMembers(R"("Layout": {"CenterX": 0.5, "Y": -1, "Width": "wide", "Height": null})"));
    // The map is filled beforehand with one key the file also has and one it lacks. Y goes from 9
    // to -1 but stays first, Kept is untouched, and the three new keys follow in the order of the
    // file.
    mrlMap<mrlString, float> layout;
    layout["Y"] = 9.0f;
    layout["Kept"] = 3.0f;
    ASSERT_TRUE(setting.GetLayoutMap(layout));
    // Entries already there keep their place; values that are not numbers give 0.
    const std::vector<std::pair<std::string, float>> expected = {{"Y", -1.0f},
                                                                 {"Kept", 3.0f},
                                                                 {"CenterX", 0.5f},
                                                                 {"Width", 0.0f},
                                                                 {"Height", 0.0f}};
    EXPECT_EQ(entriesOf(layout), expected);
}

// A false answer must mean that nothing was written, so a caller can keep the values it put in the
// map.
TEST(ModelSettingGroups, NoLayoutLeavesTheMapAlone)
{
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"absent", withRootMembers(R"("Groups": [])")},
        {"an array", withRootMembers(R"("Layout": [0.5, 1])")},
        {"a number", withRootMembers(R"("Layout": 2)")},
        {"inside file references", R"({"FileReferences": {"Moc": "m", "Layout": {"X": 1}}})"},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        MirellModelSettingJson setting = read(file);
        mrlMap<mrlString, float> layout;
        // The last case has a layout with X set to 1 in the wrong place, so finding 4 here shows
        // that only the top level is searched.
        layout["X"] = 4.0f;
        EXPECT_FALSE(setting.GetLayoutMap(layout));
        EXPECT_EQ(entriesOf(layout), (std::vector<std::pair<std::string, float>>{{"X", 4.0f}}));
    }
}
