// The tolerant JSON reader: what it parses, what it refuses, and the accessors
// that never fail.

#include "framework_test_support.h"
#include "mirell_framework/utils/mirell_json.h"
#include "utils/json_parser.h"
#include "utils/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace Pelora::Mirell::Framework;
using namespace Pelora::Mirell::Framework::Utils;

namespace {

// Lets a unique_ptr give a document back through MirellJson::Delete() instead of a plain delete.
// The pointer calls it for non-null documents only, so a failed parse needs no special case.
struct JsonDeleter
{
    void operator()(MirellJson* json) const { MirellJson::Delete(json); }
};
using Json = std::unique_ptr<MirellJson, JsonDeleter>;

// Gives an empty pointer when the text is refused. Callers pass temporary strings and read the
// document afterwards, so the document must not point into `text`.
Json parse(const std::string& text)
{
    return Json(MirellJson::Create(text.data(), text.size()));
}

// The parser's own error for `text`, or "" when it parses.
std::string errorOf(const std::string& text)
{
    // The parser is used directly here because the message is read from the parser itself;
    // Create() just gives null on failure.
    JsonParser parser(text.data(), text.size());
    // The caller owns what Parse() returns, and it is handed to DeleteValue() after a failure too.
    DeleteValue(parser.Parse());
    // GetError() is null when nothing went wrong. The message is copied into the returned string
    // before the parser goes out of scope.
    return parser.GetError() ? parser.GetError() : "";
}

} // namespace

TEST(JsonReader, ParsesValuesInFileOrder)
{
    Json json =
        parse(R"({"Version": 3, "Name": "mao", "List": [1, -2.5, .5, true, false, null], "Nested": {"A": {}}})");
    ASSERT_TRUE(json);
    Value& root = json->GetRoot();
    EXPECT_TRUE(root.IsMap());
    EXPECT_EQ(root["Version"].ToInt(), 3);
    EXPECT_TRUE(root["Name"].Equals("mao"));
    EXPECT_EQ(root["List"].GetSize(), 6);
    EXPECT_EQ(root["List"][1].ToFloat(), -2.5f);
    EXPECT_EQ(root["List"][2].ToFloat(), 0.5f);
    EXPECT_TRUE(root["List"][3].ToBoolean());
    EXPECT_TRUE(root["List"][4].IsBool());
    EXPECT_FALSE(root["List"][4].ToBoolean(true));
    EXPECT_TRUE(root["List"][5].IsNull());
    EXPECT_TRUE(root["Nested"]["A"].IsMap());
    const mrlVector<mrlString>& keys = root.GetKeys();
    ASSERT_EQ(keys.GetSize(), 4);
    EXPECT_TRUE(keys[0] == "Version");
    EXPECT_TRUE(keys[3] == "Nested");
}

TEST(JsonReader, ToleratesStrayTextAndTrailingCommas)
{
    // Four kinds of noise in one text: words before the first brace, commas before a closing
    // bracket or brace, letters in front of a number, and text after the end of the root.
    Json json = parse("# HELLO {\"A\": [1, 2,], \"B\": xyz 7,}\ntrailing");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->GetRoot()["A"].GetSize(), 2);
    EXPECT_EQ(json->GetRoot()["B"].ToFloat(), 7.0f);

    Json empty = parse(R"({"Only": []})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->GetRoot()["Only"].IsArray());
    EXPECT_EQ(empty->GetRoot()["Only"].GetSize(), 0);

    // The later of two equal keys wins, even with another type, and the key is counted once.
    Json repeated = parse(R"({"K": 1, "K": [2]})");
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->GetRoot().GetSize(), 1);
    EXPECT_TRUE(repeated->GetRoot()["K"].IsArray());
}

TEST(JsonReader, KeywordsAreRecognisedByLengthOnly)
{
    Json json = parse("[tomato, falsey, nope]");
    ASSERT_TRUE(json);
    EXPECT_TRUE(json->GetRoot()[0].ToBoolean()); // any four letters starting with t
    EXPECT_TRUE(json->GetRoot()[1].IsBool());
    EXPECT_TRUE(json->GetRoot()[2].IsNull());
}

TEST(JsonReader, Errors)
{
    struct Case
    {
        // A std::string rather than a plain pointer, since one row builds its text of 5000
        // brackets at run time.
        std::string text;
        const char* error;
    };
    // Most rows break off or go wrong at a different stage of the same small map, so the message
    // tells how far the parser got: "{" ends before a key, {"A" before the colon, {"A": before the
    // value and {"A": 1 before the closing brace. The row of 5000 open brackets must end in an
    // error and not exhaust the stack.
    const std::vector<Case> cases = {
        {R"({"A": tru)", "parse true"},
        {R"({"A": fals)", "parse false"},
        {R"({"A": nul)", "parse null"},
        {R"({"A\u0041": 1})", "parse string/unicode escape not supported"},
        {"{\"A\\", "parse string/escape error"},
        {R"({"A": "open)", "parse string/illegal end"},
        {R"({"A": , })", "illegal ',' position"},
        {R"({"A": )", "illegal end of value"},
        {R"({:"A": 1})", "illegal ':' position"},
        {R"({"A" } )", "illegal '}' position"},
        {R"({"A")", "':' not found"},
        {R"({"A": 1)", "illegal end of parseObject"},
        {R"([1, 2)", "illegal end of parseObject"},
        {"{", "key not found"},
        {"", "illegal end of value"},
        {std::string(5000, '['), "nesting too deep"},
    };
    // Runs every text through both ways in: the parser for its message, then Create(), which must
    // give no document.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(errorOf(c.text), c.error);
        EXPECT_FALSE(parse(c.text));
    }
    EXPECT_EQ(errorOf(R"({"A": "a\"b\\c\/d\n"})"), "");
}

TEST(JsonReader, ReportsTheLineOfAFailure)
{
    FrameworkTest::clearLog();
    EXPECT_FALSE(parse("{\n\"A\": 1,\n\"B\": tru"));
    EXPECT_EQ(FrameworkTest::loggedLines(), std::vector<std::string>{"[MRL][I]Json parse error : @line 3\n\n"});

    FrameworkTest::clearLog();
    EXPECT_FALSE(parse("]")); // no value at all, but no error either
    EXPECT_TRUE(FrameworkTest::loggedLines().empty());
}

TEST(JsonReader, AccessorsNeverFail)
{
    Json json = parse(R"({"Number": 1.5, "List": [null, 3]})");
    ASSERT_TRUE(json);
    Value& root = json->GetRoot();
    // A missing key is an ordinary null value, not an error.
    EXPECT_TRUE(root["Missing"].IsNull());
    EXPECT_EQ(root["Missing"].ToFloat(4.0f), 4.0f);
    // Each step of the chain gives back a usable value, so a whole path can be followed without
    // checks; the default of the last call, 7, is what comes out.
    EXPECT_EQ(root["Missing"]["Deeper"][3].ToInt(7), 7);
    EXPECT_TRUE(root["List"][0].IsNull());
    EXPECT_EQ(root["List"][0].IsStatic(), true); // the shared null stands for null elements

    // The list has two elements, so -1 and 2 are the nearest indexes outside it on either side.
    // Both give an error value, which is also a string holding its message.
    Value& below = root["List"][-1];
    EXPECT_TRUE(below.IsError());
    EXPECT_TRUE(below.IsString());
    EXPECT_STREQ(below.GetRawString(), "Error:index out of bounds");
    EXPECT_TRUE(root["List"][2].IsError());

    // A number has neither keys nor elements. Asking for either gives an error value, and its
    // conversions still fall back to the default.
    Value& mismatch = root["Number"]["Key"];
    EXPECT_TRUE(mismatch.IsError());
    EXPECT_EQ(mismatch.ToFloat(2.5f), 2.5f);
    EXPECT_STREQ(root["Number"][0].GetRawString(), "Error:type mismatch");

    // Asking with an mrlString adds an empty entry but still answers null.
    EXPECT_TRUE(root[mrlString("Added")].IsNull());
    // Two keys from the text and "Added". The lookups of "Missing" above used plain text and added
    // nothing, otherwise the size would be larger.
    EXPECT_EQ(root.GetSize(), 3);
}

TEST(JsonReader, TextForms)
{
    Json json = parse(R"({"A": [1, "x"], "B": true})");
    ASSERT_TRUE(json);
    // Numbers are kept as floats and written with six decimals, so the integer 1 comes back as
    // 1.000000.
    EXPECT_STREQ(json->GetRoot()["A"][0].GetRawString(), "1.000000");
    // This form is for reading, not for parsing again: strings lose their quotes and elements have
    // no commas. Each level indents by one more tab.
    EXPECT_STREQ(json->GetRoot().GetRawString(), "{\n\tA : \t[\n\t\t1.000000\n\t\tx\n\t]\n\n\tB : true\n}\n");
    EXPECT_STREQ(Value::NullValue->GetRawString(), "NullValue");
}

TEST(JsonReader, NumbersIgnoreTheProgramsLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because the next setlocale() may overwrite the text that the returned pointer refers
    // to.
    const std::string saved = previous ? previous : "C";
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    Json json = parse("[0.25]");
    // Put back before the first check, since GTEST_SKIP and ASSERT_TRUE leave the function and
    // would let the German locale leak into later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!german)
        GTEST_SKIP() << "no German locale here";
    ASSERT_TRUE(json);
    // German uses a decimal comma, so a reader that follows the locale would stop at the point and
    // give 0. A quarter is exact in binary, which allows comparing with ==.
    EXPECT_EQ(json->GetRoot()[0].ToFloat(), 0.25f);
}

// Every form of number the reader has always taken, with the value it gives and
// where it stops: signs, exponents, hexadecimal, infinities, NaN, and numbers
// beyond float's range, which become an infinity or a zero of their sign.
struct NumberCase
{
    const char* text;
    float value;
    std::size_t length;
};

void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << c.text;
}

class JsonNumbers : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(JsonNumbers, ReadAsTheyAlwaysWere)
{
    const NumberCase& c = GetParam();
    const std::string text = c.text;
    const NumberText read = readNumber(text.data(), text.data() + text.size());
    EXPECT_EQ(read.length, c.length);
    Json json = parse("[" + text + "]");
    ASSERT_TRUE(json);
    ASSERT_EQ(json->GetRoot().GetSize(), 1);
    for (const float value : {read.value, json->GetRoot()[0].ToFloat()}) {
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(value)) << value;
        } else {
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << value;
        }
    }
}

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Forms, JsonNumbers,
    ::testing::Values(
        // decimal
        NumberCase{"1", 1.0f, 1}, NumberCase{"-2.5", -2.5f, 4}, NumberCase{".5", 0.5f, 2}, NumberCase{"-.5", -0.5f, 3},
        NumberCase{"1.", 1.0f, 2}, NumberCase{"00012", 12.0f, 5}, NumberCase{"-0", -0.0f, 2},
        NumberCase{"1e5", 1e5f, 3}, NumberCase{"1e+5", 1e5f, 4}, NumberCase{"-1E-5", -1e-5f, 5},
        // where a number stops
        NumberCase{"1e", 1.0f, 1}, NumberCase{"1e+x", 1.0f, 1}, NumberCase{"1.2.3", 1.2f, 3},
        NumberCase{"12e3e4", 12e3f, 4}, NumberCase{"1.5abc", 1.5f, 3},
        // nothing read: zero, and the parser goes on after it
        NumberCase{"-", 0.0f, 0}, NumberCase{"-+1", 0.0f, 0}, NumberCase{".", 0.0f, 0}, NumberCase{"-.e1", 0.0f, 0},
        // hexadecimal, and the "0" alone where no hexadecimal digit follows "0x"
        NumberCase{"0x1p3", 8.0f, 5}, NumberCase{"-0x1.8p1", -3.0f, 8}, NumberCase{"0X10", 16.0f, 4},
        NumberCase{"0x.8", 0.5f, 4}, NumberCase{"0x1p", 1.0f, 3}, NumberCase{"0x", 0.0f, 1}, NumberCase{"0xg", 0.0f, 1},
        NumberCase{"0x-1", 0.0f, 1}, NumberCase{"0xinf", 0.0f, 1}, NumberCase{"0x.p1", 0.0f, 1},
        NumberCase{"-0x", -0.0f, 2},
        // infinities and NaN after a minus
        NumberCase{"-inf", -infinity, 4}, NumberCase{"-INFINITY", -infinity, 9}, NumberCase{"-infin", -infinity, 4},
        NumberCase{"-nan", notANumber, 4}, NumberCase{"-in", 0.0f, 0},
        // beyond float's range, whatever the sign of the exponent says
        NumberCase{"3.4028235e38", 3.4028235e38f, 12}, NumberCase{"3.4028236e38", infinity, 12},
        NumberCase{"-1e39", -infinity, 5}, NumberCase{"1e99999999999999999999", infinity, 22},
        NumberCase{"1e-39", 1e-39f, 5}, NumberCase{"1e-50", 0.0f, 5}, NumberCase{"-1e-400", -0.0f, 7},
        NumberCase{"1000000000000000000000000000000000000000000000000e-5", infinity, 52},
        NumberCase{"0.00000000000000000000000000000000000000000000000001e3", 0.0f, 54},
        NumberCase{"0x1p128", infinity, 7}, NumberCase{"-0x1p-150", -0.0f, 9}, NumberCase{"0x1p-149", 0x1p-149f, 8},
        NumberCase{"0x1000000000000000000000000000000000p-1", infinity, 39}));

namespace {

std::uint32_t bitsOf(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Plain decimals take a shorter way than the full number reader: what that way
// reads must be, to the last bit, what the full reader makes of the same text, and
// the parser must read the whole number as the full reader does.
void expectPlainAsFull(const std::string& text)
{
    const char* const first = text.data();
    const NumberText plain = readPlainDecimal(first, first + text.size());
    if (plain.length > 0) {
        const NumberText same = readNumber(first, first + plain.length);
        EXPECT_EQ(plain.length, same.length) << text;
        EXPECT_EQ(bitsOf(plain.value), bitsOf(same.value)) << text;
    }
    const NumberText full = readNumber(first, first + text.size());
    Json json = parse("[" + text + "]");
    ASSERT_TRUE(json) << text;
    EXPECT_EQ(bitsOf(json->GetRoot()[0].ToFloat()), bitsOf(full.value)) << text;
}

} // namespace

class PlainDecimals : public ::testing::TestWithParam<const char*>
{
};

TEST_P(PlainDecimals, ReadAsTheFullReaderReadsThem)
{
    expectPlainAsFull(GetParam());
}

// At the limits of the shorter way: the largest exact whole, the most fraction
// digits, leading zeros, and numbers that go on in a form only the full reader takes.
INSTANTIATE_TEST_SUITE_P(Edges, PlainDecimals,
                         ::testing::Values("16777216", "16777217", "-16777216", "1677721.7", "1677721.75",
                                           "0.0000000001", "0.00000000001", "-0.0000000003", "1.2345678901",
                                           "123456789", "0.1", "0.3", "-0.0", "0.", ".5", "-.5", "00000000000000000001",
                                           "99999999999999999999", "3.4028235", "0.33333334", "1.5e3", "7e-1", "1.5.3",
                                           "2-1", "0x10", "-1.", "8388607.5", "4194303.75"));

// Many decimals of every digit count up to nine and every place of the point, drawn
// from a fixed seed.
TEST(JsonReader, PlainDecimalsOfEveryShapeReadAsTheFullReaderReadsThem)
{
    std::mt19937 random(16);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + int(random() % 9);
        std::string text = (random() % 2) ? "-" : "";
        const int point = int(random() % std::uint32_t(digits + 2)) - 1; // -1: no point
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += char('0' + random() % 10);
        }
        if (point == digits)
            text += '.';
        expectPlainAsFull(text);
    }
}

TEST(JsonReader, ReleasesEverything)
{
    const long before = FrameworkTest::liveAllocations();
    // The returned document is a temporary and is destroyed at the end of this statement. The
    // nulls matter: they stand for a shared object that must not be released with the tree.
    parse(R"({"A": [null, {"B": null, "C": [true, "long text beyond sixty-two bytes of inline storage ....."]}]})");
    // The error comes inside a map inside a list inside a map, so three unfinished containers have
    // to be released.
    parse(R"({"A": [1, 2, {"B": ]})"); // fails half-way
    EXPECT_EQ(FrameworkTest::liveAllocations(), before);
}

// Elements wait on the parser's stack while inner containers are read; each must
// land in its own container, repeated keys included.
TEST(JsonReader, NestedContainersKeepTheirOwnElements)
{
    Json json = parse(R"([1, [2, [], [3, 4]], {"a": [5, {"b": 6, "b": 7}], "c": 8, "a": [9]}, 10])");
    ASSERT_TRUE(json);
    Value& root = json->GetRoot();
    ASSERT_EQ(root.GetSize(), 4);
    EXPECT_EQ(root[0].ToInt(), 1);
    EXPECT_EQ(root[1].GetSize(), 3);
    EXPECT_EQ(root[1][0].ToInt(), 2);
    EXPECT_EQ(root[1][1].GetSize(), 0);
    EXPECT_EQ(root[1][2][1].ToInt(), 4);
    Value& map = root[2];
    ASSERT_EQ(map.GetSize(), 2);
    EXPECT_TRUE(map.GetKeys()[0] == "a");
    EXPECT_TRUE(map.GetKeys()[1] == "c");
    EXPECT_EQ(map["a"].GetSize(), 1);
    EXPECT_EQ(map["a"][0].ToInt(), 9);
    EXPECT_EQ(map["c"].ToInt(), 8);
    EXPECT_EQ(root[3].ToInt(), 10);

    std::string deepest = std::string(512, '[') + "42" + std::string(512, ']');
    Json deep = parse(deepest);
    ASSERT_TRUE(deep);
    Value* value = &deep->GetRoot();
    for (int level = 1; level < 512; ++level)
        value = &(*value)[0];
    EXPECT_EQ((*value)[0].ToInt(), 42);
    EXPECT_EQ(errorOf("[" + deepest + "]"), "nesting too deep");
}

// A document far larger than one block of its arena: every value stays intact.
TEST(JsonReader, ValuesOfALargeDocumentStayIntact)
{
    const std::string tail(70, 'x'); // beyond the inline text of a string
    std::string text = "{\"Numbers\": [";
    for (int i = 0; i < 20000; ++i)
        text += (i ? ", " : "") + std::to_string(i) + ".5";
    text += "], \"Texts\": [";
    for (int i = 0; i < 2000; ++i)
        text += std::string(i ? ", " : "") + "{\"Text\": \"" + std::to_string(i) + tail + "\"}";
    text += "]}";
    Json json = parse(text);
    ASSERT_TRUE(json);
    Value& numbers = json->GetRoot()["Numbers"];
    ASSERT_EQ(numbers.GetSize(), 20000);
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(numbers[i].ToFloat(), float(i) + 0.5f) << i;
    Value& texts = json->GetRoot()["Texts"];
    ASSERT_EQ(texts.GetSize(), 2000);
    for (int i = 0; i < 2000; ++i)
        ASSERT_STREQ(texts[i]["Text"].GetRawString(), (std::to_string(i) + tail).c_str()) << i;
}

// Wherever a parse stops, what it built goes back; so do text forms made later.
TEST(JsonReader, ReleasesEverythingWhereverAParseStops)
{
    const std::string longText(80, 'y');
    const std::string text = "{\"A\": [1, \"" + longText + "\", {\"B\": [null, true, {\"" + longText
                             + "\": 2}]}], \"C\": \"" + longText + "\", \"D\": [1, 2, 3]}";
    const long before = FrameworkTest::liveAllocations();
    for (std::size_t length = 0; length <= text.size(); ++length) {
        SCOPED_TRACE(text.substr(0, length));
        parse(text.substr(0, length));
        ASSERT_EQ(FrameworkTest::liveAllocations(), before);
    }
    {
        Json json = parse(text);
        ASSERT_TRUE(json);
        json->GetRoot().GetRawString();
        json->GetRoot()["A"][0].GetRawString();
        EXPECT_STREQ(json->GetRoot()["A"][0].GetRawString(), "1.000000"); // asked again
        json->GetRoot()["A"][2].GetRawString();
        EXPECT_EQ(json->GetRoot()["D"][1].ToInt(), 2); // Float values made for numbers
    }
    EXPECT_EQ(FrameworkTest::liveAllocations(), before);
}

namespace {

// A compact text of a tree, such as [1,x,{k:null}].
std::string describe(Value& value)
{
    if (value.IsArray()) {
        std::string text = "[";
        for (int i = 0; i < value.GetSize(); ++i)
            text += (i ? "," : "") + describe(value[i]);
        return text + "]";
    }
    if (value.IsMap()) {
        std::string text = "{";
        for (const mrlString& key : value.GetKeys())
            text += std::string(text.size() > 1 ? "," : "") + key.GetRawString() + ":"
                    + describe(value[key.GetRawString()]);
        return text + "}";
    }
    if (value.IsFloat()) {
        char number[32];
        std::snprintf(number, sizeof number, "%g", double(value.ToFloat()));
        return number;
    }
    if (value.IsNull())
        return "null";
    return value.GetRawString();
}

} // namespace

// An array of nothing but numbers keeps them as floats; it answers like any other
// array, and one with anything else besides keeps every element as a value.
TEST(JsonReader, ArraysOfNumbersAnswerLikeAnyArray)
{
    struct Case
    {
        const char* text;
        const char* tree;
        bool onlyNumbers;
    };
    const std::vector<Case> cases = {
        {"[1, 2.5, -3]", "[1,2.5,-3]", true},
        {"[]", "[]", false},
        {R"([1, "x", 2])", "[1,x,2]", false},
        {R"(["x", 1, 2])", "[x,1,2]", false},
        {"[1, [2, 3], 4, [], [5]]", "[1,[2,3],4,[],[5]]", false},
        {"[[1, 2], [3]]", "[[1,2],[3]]", false},
        {"[1, null, 2, true]", "[1,null,2,true]", false},
        {R"([1, {"k": [2, 3], "m": 4}, 5])", "[1,{k:[2,3],m:4},5]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Json json = parse(c.text);
        ASSERT_TRUE(json);
        Value& root = json->GetRoot();
        EXPECT_EQ(describe(root), c.tree);
        auto& array = dynamic_cast<Array&>(root);
        EXPECT_EQ(array.GetNumbers() != nullptr, c.onlyNumbers);
        EXPECT_EQ(root.GetVector()->GetSize(), root.GetSize());
        EXPECT_TRUE(root[root.GetSize()].IsError());
    }

    Json numbers = parse("[0.5, 1e39, 7]");
    ASSERT_TRUE(numbers);
    const float* floats = dynamic_cast<Array&>(numbers->GetRoot()).GetNumbers();
    ASSERT_NE(floats, nullptr);
    EXPECT_EQ(floats[0], 0.5f);
    EXPECT_TRUE(std::isinf(floats[1]));
    EXPECT_EQ(floats[2], 7.0f);
    Value& seven = numbers->GetRoot()[2];
    EXPECT_EQ(&numbers->GetRoot()[2], &seven); // the same value every time it is asked
    EXPECT_TRUE(seven.Equals(7));
    EXPECT_STREQ(numbers->GetRoot().GetRawString(), "[\n\t0.500000\n\tinf\n\t7.000000\n]\n");
}

// A map keeps its keys in the order they first appear, each with the value written
// last, whether it is small enough to be searched in turn or large enough to keep
// its keys sorted; lookups find every key and only those.
class JsonMapKeys : public ::testing::TestWithParam<int>
{
};

TEST_P(JsonMapKeys, RepeatedKeysKeepTheirFirstPlaceAndTheirLastValue)
{
    const int count = GetParam();
    const std::string tail(70, 'z'); // values with text of their own, so that ended ones show as leaks
    // Keys in an order unlike their sorted one; every third key comes again later,
    // and every ninth a third time.
    auto keyOf = [count](int i) { return "K" + std::to_string((i * 7 + 3) % count); };
    std::string text = "{";
    std::vector<std::string> expectedKeys;
    std::vector<std::string> expectedValues;
    for (int i = 0; i < count; ++i) {
        text += (i ? ", \"" : "\"") + keyOf(i) + "\": \"first" + std::to_string(i) + tail + "\"";
        expectedKeys.push_back(keyOf(i));
        expectedValues.push_back("first" + std::to_string(i) + tail);
    }
    for (int round = 1; round <= 2; ++round) {
        for (int i = count - 1; i >= 0; --i) {
            if (i % (round == 1 ? 3 : 9) != 0)
                continue;
            const std::string value = "again" + std::to_string(round) + "_" + std::to_string(i);
            text += ", \"" + keyOf(i) + "\": \"" + value + "\"";
            expectedValues[std::size_t(i)] = value;
        }
    }
    text += "}";

    const long before = FrameworkTest::liveAllocations();
    {
        Json json = parse(text);
        ASSERT_TRUE(json);
        Value& map = json->GetRoot();
        ASSERT_EQ(map.GetSize(), count);
        const mrlVector<mrlString>& keys = map.GetKeys();
        ASSERT_EQ(keys.GetSize(), count);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(expectedKeys[std::size_t(i)]);
            ASSERT_STREQ(keys[i].GetRawString(), expectedKeys[std::size_t(i)].c_str());
            EXPECT_STREQ(map[expectedKeys[std::size_t(i)].c_str()].GetRawString(),
                         expectedValues[std::size_t(i)].c_str());
            EXPECT_STREQ(map[keys[i]].GetRawString(), expectedValues[std::size_t(i)].c_str());
            EXPECT_STREQ((map.GetMap()->begin() + i)->Second->GetRawString(), expectedValues[std::size_t(i)].c_str());
        }
        for (const std::string& absent : {std::string(), std::string("K"), std::string("K-1"), std::string("k0"),
                                          std::string("K00"), "K" + std::to_string(count)}) {
            SCOPED_TRACE(absent);
            EXPECT_TRUE(map[absent.c_str()].IsNull());
        }
        EXPECT_EQ(map.GetSize(), count);

        // An absent key asked for as an mrlString is added, and found from then on.
        const mrlString added("Added");
        EXPECT_TRUE(map[added].IsNull());
        ASSERT_EQ(map.GetSize(), count + 1);
        EXPECT_TRUE(map[added].IsNull());
        EXPECT_TRUE(map["Added"].IsNull());
        EXPECT_EQ(map.GetSize(), count + 1);
        EXPECT_STREQ(map[expectedKeys.back().c_str()].GetRawString(), expectedValues.back().c_str());
    }
    EXPECT_EQ(FrameworkTest::liveAllocations(), before);
}

INSTANTIATE_TEST_SUITE_P(Sizes, JsonMapKeys, ::testing::Values(1, 5, 8, 9, 3001));

// A text keeps its own bytes, NUL included, whatever its length: short ones within
// the value, longer ones running on past it, next to other values in the arena.
TEST(JsonReader, TextsOfEveryLengthKeepTheirBytes)
{
    std::vector<std::string> texts;
    for (const std::size_t length : {0, 1, 3, 4, 5, 8, 62, 63, 200})
        texts.push_back(std::string(length, 'a') + (length % 2 ? "" : "\\t"));
    texts.push_back(std::string("nul\0inside", 10));
    std::string file = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        file += (i ? ", \"" : "\"") + texts[i] + "\", 7";
    file += "]";
    Json json = parse(file);
    ASSERT_TRUE(json);
    Value& root = json->GetRoot();
    ASSERT_EQ(root.GetSize(), int(2 * texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string expected = texts[i];
        if (expected.size() >= 2 && expected.compare(expected.size() - 2, 2, "\\t") == 0)
            expected.replace(expected.size() - 2, 2, "\t");
        SCOPED_TRACE(expected);
        Value& text = root[int(2 * i)];
        ASSERT_TRUE(text.IsString());
        const mrlString& kept = text.GetString();
        EXPECT_EQ(std::string(kept.GetRawString(), std::size_t(kept.GetLength())), expected);
        EXPECT_EQ(&text.GetString(), &kept);
        EXPECT_EQ(std::memcmp(text.GetRawString(), expected.data(), expected.size() + 1), 0);
        EXPECT_TRUE(text.Equals(mrlString(expected.data(), int(expected.size()))));
        EXPECT_EQ(text.Equals(expected.c_str()), expected.find('\0') == std::string::npos);
        EXPECT_FALSE(text.Equals((expected + "x").c_str()));
        EXPECT_EQ(root[int(2 * i + 1)].ToInt(), 7);
    }
}

namespace {

// Parses each of `texts` once for each of the eight sets of three asks (bits of
// `asks`), runs `check` on the root, and expects everything given back after.
template <typename Check>
void forEverySetOfAsks(const std::vector<std::string>& texts, Check check)
{
    for (const std::string& text : texts) {
        for (int asks = 0; asks < 8; ++asks) {
            SCOPED_TRACE(text + " asks " + std::to_string(asks));
            const long before = FrameworkTest::liveAllocations();
            {
                Json json = parse(text);
                ASSERT_TRUE(json);
                check(json->GetRoot(), asks);
            }
            EXPECT_EQ(FrameworkTest::liveAllocations(), before);
        }
    }
}

} // namespace

// Whichever of its elements, its vector and its text form an array was asked for,
// and in whichever order, it answers the same values and gives everything back.
TEST(JsonReader, ArraysAnswerTheSameValuesHoweverAsked)
{
    const std::vector<std::string> arrays = {"[1, 2.5, -3]", R"(["x", {"k": 1}, [1], 4, null])", "[]"};
    enum Ask { Element = 1, Vector = 2, Text = 4 };
    forEverySetOfAsks(arrays, [](Value& root, int asks) {
        const int size = root.GetSize();
        Value* first = size > 0 && (asks & Element) ? &root[0] : nullptr;
        if (asks & Text)
            root.GetRawString();
        if (asks & Vector) {
            mrlVector<Value*>* vector = root.GetVector();
            ASSERT_NE(vector, nullptr);
            ASSERT_EQ(vector->GetSize(), size);
            for (int i = 0; i < size; ++i) {
                Value* item = (*vector)[i];
                EXPECT_EQ(item && !item->IsNull() ? item : Value::NullValue, &root[i]);
            }
            EXPECT_EQ(root.GetVector(), vector);
        }
        if (first) {
            EXPECT_EQ(&root[0], first);
        }
        EXPECT_EQ(root.GetSize(), size);
    });
}

// Whichever of its keys, its entry map and its text form a map was asked for, and
// in whichever order, it answers the same values and gives everything back.
TEST(JsonReader, MapsAnswerTheSameValuesHoweverAsked)
{
    std::string large = "{";
    for (int i = 0; i < 20; ++i)
        large += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": [" + std::to_string(i) + "]";
    large += "}";
    const std::vector<std::string> maps = {R"({"b": 1, "a": "x", "c": {"d": null}, "a": [2]})", large, "{}"};
    enum Ask { Keys = 1, Entries = 2, Text = 4 };
    forEverySetOfAsks(maps, [](Value& root, int asks) {
        const int size = root.GetSize();
        if (asks & Text)
            root.GetRawString();
        const mrlVector<mrlString>& keys = root.GetKeys();
        ASSERT_EQ(keys.GetSize(), size);
        if (asks & Entries) {
            mrlMap<mrlString, Value*>* entries = root.GetMap();
            ASSERT_NE(entries, nullptr);
            ASSERT_EQ(entries->GetSize(), size);
            for (int i = 0; i < size; ++i) {
                const auto& entry = entries->begin()[i];
                EXPECT_TRUE(entry.First == keys[i]);
                EXPECT_EQ(entry.Second && !entry.Second->IsNull() ? entry.Second : Value::NullValue,
                          &root[keys[i].GetRawString()]);
            }
            // An entry added through the map is found like the others.
            entries->AppendKey("added");
            EXPECT_TRUE(root["added"].IsNull());
            EXPECT_EQ(root.GetSize(), size + 1);
        }
        for (int i = 0; i < size && (asks & Keys); ++i)
            EXPECT_EQ(&root[keys[i]], &root[keys[i].GetRawString()]);
        EXPECT_TRUE(root["absent"].IsNull());
    });
}
