// mrlString, mrlVector, mrlMap and interned ids.

#include "framework_test_support.h"
#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/type/mrl_map.h"
#include "mirell_framework/type/mrl_string.h"
#include "mirell_framework/type/mrl_vector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace Pelora::Mirell::Framework;

namespace {

// The expected hash, worked out separately from mrlString: each byte is multiplied by a power of
// 31, with the first byte weighted 1. "ab" gives 97 + 98 * 31 = 3135.
int javaStyleHash(const std::string& text)
{
    std::uint32_t hash = 0, power = 1;
    for (const char c : text) {
        // Bytes count as signed, so 0xFF adds -1 times the power. The sum is kept unsigned because
        // long texts overflow it, and unsigned overflow wraps in a defined way.
        hash += std::uint32_t(std::int32_t(static_cast<signed char>(c))) * power;
        power *= 31;
    }
    return std::int32_t(hash);
}

} // namespace

TEST(MrlString, InlineAndHeapTexts)
{
    const long before = FrameworkTest::liveAllocations();
    {
        // 62 and 63 bytes lie on either side of the inline limit, so exactly one of the two
        // strings may allocate.
        const std::string inlineText(62, 'a');
        const std::string heapText(63, 'b');
        mrlString shortText(inlineText.c_str());
        EXPECT_EQ(FrameworkTest::liveAllocations(), before); // 62 bytes fit inline
        mrlString longText(heapText.c_str());
        EXPECT_EQ(FrameworkTest::liveAllocations(), before + 1);
        EXPECT_EQ(longText.GetLength(), 63);
        EXPECT_EQ(std::string(longText.GetRawString()), heapText);

        mrlString copy = longText;
        EXPECT_TRUE(copy == longText);
        EXPECT_TRUE(copy == heapText.c_str());
        EXPECT_FALSE(copy == shortText);
        // A copy equals its source but gets a serial number of its own, higher because it was made
        // later.
        EXPECT_LT(longText.GetSerialNumber(), copy.GetSerialNumber());
    }
    EXPECT_EQ(FrameworkTest::liveAllocations(), before);
}

TEST(MrlString, HashRule)
{
    // The Japanese text has bytes above 0x7F, which tests the sign rule; the 80 letters test a
    // heap text and an overflowing sum.
    for (const std::string& text : std::vector<std::string>{"", "a", "ParamAngleX", "日本語", std::string(80, 'z')}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(mrlString(text.c_str()).GetHash(), javaStyleHash(text));
    }
    // Search for a short text hashing to -1: it is stored as -2.
    std::string minusOne;
    // Bytes start at 1 because a zero would end the C string early. The first match is byte 30
    // followed by byte 255: 30 + (-1) * 31 = -1.
    for (int a = 1; a < 256 && minusOne.empty(); ++a) {
        for (int b = 1; b < 256 && minusOne.empty(); ++b) {
            const std::string candidate{char(a), char(b)};
            if (javaStyleHash(candidate) == -1)
                minusOne = candidate;
        }
    }
    ASSERT_FALSE(minusOne.empty());
    EXPECT_EQ(mrlString(minusOne.c_str()).GetHash(), -2);
}

TEST(MrlString, Concatenation)
{
    mrlString text("Param");
    text += "Angle";
    EXPECT_TRUE(text == "ParamAngle");
    EXPECT_EQ(text.GetHash(), javaStyleHash("ParamAngle"));
    // 10 + 60 bytes cross the inline limit, so the joined text needs the heap although its left
    // part did not.
    const mrlString longer = text + std::string(60, 'X').c_str();
    EXPECT_EQ(longer.GetLength(), 70);
    EXPECT_EQ(longer.GetHash(), javaStyleHash("ParamAngle" + std::string(60, 'X')));
    EXPECT_TRUE((mrlString("a") + mrlString("b")) == "ab");
    text = text.GetRawString() + 5; // assigning part of itself
    EXPECT_TRUE(text == "Angle");
}

TEST(MrlVector, GrowthRules)
{
    mrlVector<int> numbers;
    EXPECT_EQ(numbers.GetCapacity(), 0);
    numbers.PushBack(1);
    EXPECT_EQ(numbers.GetCapacity(), 10);
    // The eleventh item no longer fits the first capacity of 10 and takes it to 20.
    for (int i = 2; i <= 11; ++i)
        numbers.PushBack(i);
    EXPECT_EQ(numbers.GetCapacity(), 20);
    EXPECT_EQ(numbers.GetSize(), 11);
    EXPECT_EQ(numbers[10], 11);
    numbers.Reserve(15); // smaller than the capacity: no change
    EXPECT_EQ(numbers.GetCapacity(), 20);
    // A larger request is met exactly, not rounded up to a growth step.
    numbers.Reserve(33);
    EXPECT_EQ(numbers.GetCapacity(), 33);
    numbers.Remove(0);
    EXPECT_EQ(numbers[0], 2);
    EXPECT_EQ(numbers.GetSize(), 10);

    mrlVector<mrlString> texts; // items that own memory survive moves between arrays
    // Lengths run from 70 to 94, all too long to be inline, and 25 items outgrow the capacities of
    // 10 and 20. Text 24 therefore has 94 bytes and text 3 starts with 'd'.
    for (int i = 0; i < 25; ++i)
        texts.PushBack(mrlString(std::string(70 + i, char('a' + i % 26)).c_str()));
    EXPECT_EQ(texts[24].GetLength(), 94);
    EXPECT_EQ(texts[3].GetRawString()[0], 'd');
    texts.Resize(2);
    EXPECT_EQ(texts.GetSize(), 2);
}

TEST(MrlMap, InsertionOrderAndMissingKeys)
{
    mrlMap<mrlString, int> counts;
    counts[mrlString("b")] = 2;
    counts[mrlString("a")] = 1;
    EXPECT_EQ(counts[mrlString("b")], 2);
    EXPECT_EQ(counts.GetSize(), 2);
    EXPECT_TRUE(counts.begin()->First == "b");

    // Reading through a const reference picks the const index operator, which does not add the
    // key.
    const auto& constant = counts;
    EXPECT_EQ(constant[mrlString("missing")], 0); // the spare value; the map stays
    EXPECT_EQ(counts.GetSize(), 2);
    EXPECT_EQ(counts[mrlString("new")], 0); // indexing appends
    EXPECT_EQ(counts.GetSize(), 3);
    EXPECT_TRUE(counts.IsExist(mrlString("new")));

    mrlMap<int, float> many;
    for (int i = 0; i < 25; ++i)
        many[i] = float(i) / 2;
    EXPECT_EQ(many.GetSize(), 25);
    EXPECT_EQ(many[24], 12.0f);
}

TEST(MirellIds, OneIdPerText)
{
    MirellIdManager& ids = *MirellFramework::GetIdManager();
    const MirellId* angle = ids.GetId("ParamAngleX");
    EXPECT_EQ(ids.GetId("ParamAngleX"), angle);
    EXPECT_EQ(ids.GetId(mrlString("ParamAngleX")), angle);
    EXPECT_NE(ids.GetId("ParamAngleY"), angle);
    EXPECT_TRUE(angle->GetString() == "ParamAngleX");

    // Texts that differ only after byte 62 are still different ids.
    const std::string prefix(70, 'p');
    // A comparison that stopped at the inline length would take these 71-byte texts for one id.
    EXPECT_NE(ids.GetId((prefix + "1").c_str()), ids.GetId((prefix + "2").c_str()));
    EXPECT_EQ(ids.GetId((prefix + "1").c_str()), ids.GetId((prefix + "1").c_str()));
}

// Many ids, made while the index grows again and again, each keep one handle;
// texts that share their first eight bytes or differ only in length stay apart.
TEST(MirellIds, ManyIdsKeepTheirHandles)
{
    MirellIdManager& ids = *MirellFramework::GetIdManager();
    std::vector<std::string> texts;
    for (int i = 0; i < 5000; ++i)
        texts.push_back("ManyIds" + std::to_string(i));
    texts.push_back("ManyIds");
    // Differs from "ManyIds0" only by the space at its end, while "ManyIds" above is the start of
    // all the numbered texts.
    texts.push_back("ManyIds0 ");
    texts.push_back("");
    // All handles are collected before any is checked, so the second pass asks for the early ids
    // after the index has reached its full size.
    std::vector<const MirellId*> handles;
    for (const std::string& text : texts)
        handles.push_back(ids.GetId(text.c_str()));
    // Two texts sharing a handle would make the set smaller than the list.
    std::set<const MirellId*> distinct(handles.begin(), handles.end());
    EXPECT_EQ(distinct.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(ids.GetId(texts[i].c_str()), handles[i]) << texts[i];
        ASSERT_STREQ(handles[i]->GetString().GetRawString(), texts[i].c_str());
    }
}
