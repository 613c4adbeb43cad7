// MirellCdiJson: counts, ids and names by index, what an unusable entry reads as,
// and texts refused whole.

#include "framework_test_support.h"
#include "mirell_framework/display_info/mirell_cdi_json.h"
#include "refused_json_files.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Pelora::Mirell::Framework;

namespace {

using CdiPointer = std::unique_ptr<MirellCdiJson, decltype(&MirellCdiJson::Delete)>;

// The deleter is a function pointer held in the unique_ptr, so it has to be passed in each time a
// CdiPointer is made. A refused text gives a null CdiPointer, and unique_ptr does not call its
// deleter on null.
CdiPointer createCdi(const std::string& json)
{
    return CdiPointer(MirellCdiJson::Create(json.data(), json.size()), &MirellCdiJson::Delete);
}

// The accessors of one list of the file.
struct List
{
    // Pointers to members rather than to functions, so that one loop can read either list; they
    // need an object to be called on, as in (cdi.*list.count)().
    int (MirellCdiJson::*count)();
    const char* (MirellCdiJson::*id)(int);
    const char* (MirellCdiJson::*name)(int);
};
const List Parameters = {&MirellCdiJson::GetParametersCount, &MirellCdiJson::GetParameterId,
                         &MirellCdiJson::GetParameterName};
const List Parts = {&MirellCdiJson::GetPartsCount, &MirellCdiJson::GetPartId, &MirellCdiJson::GetPartName};

// Every (id, name) pair of one list, in index order.
using Entries = std::vector<std::pair<std::string, std::string>>;

// Copies each text into a std::string, so the result stays valid after cdi is deleted. An accessor
// has to return a real, possibly empty text here, since a std::string cannot be built from a null
// pointer.
Entries entriesOf(MirellCdiJson& cdi, const List& list)
{
    Entries entries;
    for (int i = 0; i < (cdi.*list.count)(); ++i)
        entries.emplace_back((cdi.*list.id)(i), (cdi.*list.name)(i));
    return entries;
}

} // namespace

TEST(MirellCdiJson, ListsAndTheirEntries)
{
    struct Case
    {
        const char* name;
        const char* file;
        Entries parameters;
        Entries parts;
        // Warning lines expected from reading the file and from both entriesOf calls together, as
        // the log is counted only after them.
        std::size_t warnings;
    };
    // An entry that cannot be used still keeps its place in the list. In the last case six entries
    // go in and six pairs come out, the bad texts as "", so the index of "P" stays 5. The five
    // warnings stand against five faulty entries, although the third of them lacks both texts.
    const std::vector<Case> cases = {
        {"both lists in file order",
         R"({"Version": 3, "Parameters": [{"Id": "ParamAngleX", "GroupId": "", "Name": "Angle X"},
             {"Id": "ParamEyeLOpen", "Name": "Left eye"}],
             "ParameterGroups": [{"Id": "G", "Name": "Group"}],
             "Parts": [{"Id": "PartArmA", "Name": "Arm A"}]})",
         {{"ParamAngleX", "Angle X"}, {"ParamEyeLOpen", "Left eye"}},
         {{"PartArmA", "Arm A"}},
         0},
        {"only Parts", R"({"Parts": [{"Id": "PartHead", "Name": "Head"}]})", {}, {{"PartHead", "Head"}}, 0},
        {"no lists", R"({"Version": 3})", {}, {}, 0},
        {"null lists", R"({"Parameters": null, "Parts": null})", {}, {}, 0},
        {"empty lists", R"({"Parameters": [], "Parts": []})", {}, {}, 0},
        {"lists that are not arrays", R"({"Parameters": {"Id": "P", "Name": "N"}, "Parts": "PartHead"})", {}, {}, 2},
        {"entries without their texts",
         R"({"Parameters": [{"Name": "No id"}, {"Id": "NoName"}, {"Id": 7, "Name": true}, "Id", null,
             {"Id": "P", "Name": "Kept"}]})",
         {{"", "No id"}, {"NoName", ""}, {"", ""}, {"", ""}, {"", ""}, {"P", "Kept"}},
         {},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before Create, so that warnings of the previous case are not counted for this
        // one.
        FrameworkTest::clearLog();
        CdiPointer cdi = createCdi(c.file);
        // Must stop the test here, because the next lines dereference cdi.
        ASSERT_TRUE(cdi);
        EXPECT_EQ(entriesOf(*cdi, Parameters), c.parameters);
        EXPECT_EQ(entriesOf(*cdi, Parts), c.parts);
        EXPECT_EQ(FrameworkTest::warningLines().size(), c.warnings);
    }
}

TEST(MirellCdiJson, IndicesOutsideTheListsGiveEmptyTexts)
{
    // One entry in each list makes 0 the only valid index. Then -1 and 1 lie just outside either
    // end, and the two extremes would show a bounds check that overflows.
    CdiPointer cdi = createCdi(R"({"Parameters": [{"Id": "P", "Name": "N"}], "Parts": [{"Id": "Q", "Name": "M"}]})");
    for (const List& list : {Parameters, Parts}) {
        for (const int index : {-1, 1, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(index);
            // STREQ compares the characters and treats a null pointer as different from "", so
            // this also proves that a text is returned.
            EXPECT_STREQ((cdi.get()->*list.id)(index), "");
            EXPECT_STREQ((cdi.get()->*list.name)(index), "");
        }
    }
}

TEST(MirellCdiJson, JapaneseNamesAreReturnedByteForByte)
{
    // The second name is longer than the inline text buffer of the reader's strings.
    const std::string head = "\xE9\xA0\xAD\xE3\x81\xAE\xE8\xA7\x92\xE5\xBA\xA6X";            // 頭の角度X
    // Five characters of three UTF-8 bytes each, 15 bytes; longName repeats them five times and so
    // has 75 bytes.
    const std::string hair = "\xE5\x89\x8D\xE9\xAB\xAA\xE3\x81\xAE\xE6\x8F\xBA\xE3\x82\x8C"; // 前髪の揺れ
    const std::string longName = hair + hair + hair + hair + hair;
    // Each raw string stops right after the opening quote of a name, and the next one starts with
    // its closing quote. The names go in unescaped, so they must not hold a quote or a backslash.
    CdiPointer cdi = createCdi(R"({"Parameters": [{"Id": "ParamAngleX", "Name": ")" + head + R"("}],
                                  "Parts": [{"Id": "PartHair", "Name": ")"
                               + longName + R"("}]})");
    ASSERT_TRUE(cdi);
    EXPECT_EQ(std::string(cdi->GetParameterName(0)), head);
    EXPECT_EQ(std::string(cdi->GetPartName(0)), longName);
}

TEST(MirellCdiJson, TheFirstNameOfARepeatedIdWins)
{
    // The display names a reader of this file builds: each id once, with its first name.
    CdiPointer cdi = createCdi(R"({"Parameters": [{"Id": "ParamA", "Name": "First"}, {"Id": "ParamB", "Name": "B"},
                                                  {"Id": "ParamA", "Name": "Second"}]})");
    // emplace leaves an existing key alone, and entriesOf goes in index order, so "Second" finds
    // ParamA already taken by "First" and is dropped.
    std::map<std::string, std::string> names;
    for (const auto& [id, name] : entriesOf(*cdi, Parameters))
        names.emplace(id, name);
    EXPECT_EQ(names, (std::map<std::string, std::string>{{"ParamA", "First"}, {"ParamB", "B"}}));
}

TEST(MirellCdiJson, DeletingGivesBackAllItsMemory)
{
    // Read before the inner scope opens and again after it closes, because the CdiPointer frees
    // the object only at the closing brace.
    const long before = FrameworkTest::liveAllocations();
    {
        CdiPointer cdi =
            createCdi(R"({"Parameters": [{"Id": "P", "Name": "N"}], "Parts": [{"Id": "Q", "Name": "M"}]})");
        ASSERT_EQ(cdi->GetPartsCount(), 1);
        ASSERT_STREQ(cdi->GetParameterName(0), "N");
    }
    EXPECT_EQ(FrameworkTest::liveAllocations(), before);
}

TEST(MirellCdiJson, TextsThatAreNotJsonObjectsAreRefused)
{
    // Reports whether the text was accepted. Delete comes first so that an accepted object does
    // not leak; afterwards the pointer is only compared with null, not followed.
    FrameworkTest::expectNonObjectsRefused("display information file", [](const std::string& bytes) {
        MirellCdiJson* cdi = MirellCdiJson::Create(bytes.data(), bytes.size());
        MirellCdiJson::Delete(cdi);
        return cdi != nullptr;
    });
}
