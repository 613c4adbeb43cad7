// Reading motion files: what lands in MotionData, which files are refused, and
// how damaged curves, counts and user data are dropped while the rest is kept.

#include "framework_test_support.h"
#include "mirell_framework/motion/mirell_motion_curve_evaluation.h"
#include "mirell_framework/motion/mirell_motion_json.h"
#include "motion_test_model.h"

#include <gtest/gtest.h>

#include <vector>

using namespace MotionTest;

namespace {

// Feeds motion file text to the reader and checks three results together: whether the file was
// accepted, what landed in MotionData, and how many warnings were logged. The helper below clears
// the log, reads into a ReadResult and then counts the warnings, so a count belongs to one read,
// and each read gets a fresh ReadResult with nothing left over. Files whose text or root is
// unusable are refused whole, while damage further in costs only the part concerned. Some tests
// also evaluate the kept curves, which shows that their segments and points still belong together.
struct ReadResult
{
    bool read = false;
    MotionData data;
    MirellMotionJson::Fades fades;
    int warnings = 0;
};

// The log must be cleared before the read and counted after it. Tests that look at the first or
// last logged line rely on this too, since they expect those lines to come from this read.
void read(const std::string& file, ReadResult& result)
{
    FrameworkTest::clearLog();
    result.read = MirellMotionJson::Read(file.data(), file.size(), result.data, result.fades);
    result.warnings = FrameworkTest::warningCount();
}

} // namespace

TEST(MotionReading, ReadsMetaCurvesAndUserData)
{
    // The counts in Meta match the curves: a line with 2 points, a Bezier segment (code 1) with
    // its first point plus three more, and a stepped segment (code 2) with 2 points make 3
    // segments and 8 points. Correct counts are part of why no warning is expected.
    const std::string file = motionFile(
        "[" + curve("Model", "EyeBlink", "[0, 1, 0, 1, 0]") + ", "
            + curve("Parameter", "ParamA", "[0, 0, 1, 0.5, 1, 1, 2, 2, 3]", R"("FadeInTime": 0.5, "FadeOutTime": 0)")
            + ", " + curve("PartOpacity", "PartArm", "[0, 1, 2, 3, 0]") + "]",
        R"("Duration": 3, "Fps": 60, "Loop": true, "CurveCount": 3, "TotalSegmentCount": 3, "TotalPointCount": 8,
           "UserDataCount": 2, "FadeInTime": 0.5, "FadeOutTime": 0.25)",
        R"([{"Time": 0.5, "Value": "Wave"}, {"Time": 2, "Value": "Bow"}])");
    ReadResult result;
    read(file, result);
    ASSERT_TRUE(result.read);
    EXPECT_EQ(result.warnings, 0);
    const MotionData& data = result.data;
    EXPECT_EQ(data.Duration, 3.0f);
    EXPECT_TRUE(data.Loop);
    EXPECT_EQ(data.Fps, 60.0f);
    EXPECT_EQ(data.CurveCount, 3);
    EXPECT_EQ(data.EventCount, 2);
    EXPECT_EQ(result.fades.FadeInSeconds, 0.5f);
    EXPECT_EQ(result.fades.FadeOutSeconds, 0.25f);

    ASSERT_EQ(data.Curves.GetSize(), 3);
    EXPECT_EQ(data.Curves[0].Type, MirellMotionCurveTarget_Model);
    EXPECT_EQ(data.Curves[0].Id, id("EyeBlink"));
    // A fade missing from the curve is stored as -1, which keeps it distinct from 0, the value for
    // no fade at all, as in the next curve's FadeOutTime.
    EXPECT_EQ(data.Curves[0].FadeInTime, -1.0f);
    EXPECT_EQ(data.Curves[0].FadeOutTime, -1.0f);
    EXPECT_EQ(data.Curves[1].Type, MirellMotionCurveTarget_Parameter);
    EXPECT_EQ(data.Curves[1].Id, id("ParamA"));
    EXPECT_EQ(data.Curves[1].FadeInTime, 0.5f);
    EXPECT_EQ(data.Curves[1].FadeOutTime, 0.0f);
    EXPECT_EQ(data.Curves[2].Type, MirellMotionCurveTarget_PartOpacity);
    EXPECT_EQ(data.Segments.GetSize(), 3);
    EXPECT_EQ(data.Points.GetSize(), 8);

    ASSERT_EQ(data.Events.GetSize(), 2);
    EXPECT_EQ(data.Events[0].FireTime, 0.5f);
    EXPECT_TRUE(data.Events[0].Value == "Wave");
    EXPECT_EQ(data.Events[1].FireTime, 2.0f);
    EXPECT_TRUE(data.Events[1].Value == "Bow");

    // Meta.Loop is kept in the data but does not make the motion loop.
    MotionPtr motion = createMotion(file);
    ASSERT_TRUE(motion);
    EXPECT_FALSE(motion->IsLoop());
    // The real length is returned because looping is off; on a looping motion GetDuration gives
    // -1.
    EXPECT_EQ(motion->GetDuration(), 3.0f);
    EXPECT_EQ(motion->GetLoopDuration(), 3.0f);
    EXPECT_EQ(motion->GetSourceFrameRate(), 60.0f);
    EXPECT_EQ(motion->GetFadeInTime(), 0.5f);
    EXPECT_EQ(motion->GetFadeOutTime(), 0.25f);
}

TEST(MotionReading, MotionFadesDefaultToOneSecond)
{
    struct Case
    {
        const char* meta;
        float fadeIn;
        float fadeOut;
        int warnings;
    };
    // A negative fade counts as absent and silently becomes 1 s, while 0 is a valid value and is
    // kept. Text in place of a number also falls back to 1 s but is reported, and it does not
    // affect the other fade, which keeps its 2.
    const std::vector<Case> cases = {
        {R"("Duration": 1)", 1.0f, 1.0f, 0},
        {R"("Duration": 1, "FadeInTime": -2, "FadeOutTime": -0.5)", 1.0f, 1.0f, 0},
        {R"("Duration": 1, "FadeInTime": 0, "FadeOutTime": 0)", 0.0f, 0.0f, 0},
        {R"("Duration": 1, "FadeInTime": "soon", "FadeOutTime": 2)", 1.0f, 2.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meta);
        ReadResult result;
        read(motionFile("[]", c.meta), result);
        ASSERT_TRUE(result.read);
        EXPECT_EQ(result.fades.FadeInSeconds, c.fadeIn);
        EXPECT_EQ(result.fades.FadeOutSeconds, c.fadeOut);
        EXPECT_EQ(result.warnings, c.warnings);
    }
}

TEST(MotionReading, RefusesFilesThatAreNotMotionFiles)
{
    const std::vector<std::string> files = {"",  "   ",       R"({"Meta": {"Duration": 1)", "[1, 2]",
                                            "5", R"("Meta")", "{\"Curves\": [\"\\u0041\"]}"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const long before = FrameworkTest::liveAllocations();
        FrameworkTest::clearLog();
        EXPECT_EQ(MirellMotion::Create(file.data(), file.size()), nullptr);
        // This has to stop the test on failure, because back() on an empty log is undefined
        // behaviour.
        ASSERT_EQ(FrameworkTest::warningCount(), 1);
        EXPECT_NE(FrameworkTest::loggedLines().back().find("Failed to read the motion file"), std::string::npos);
        // Whatever was allocated before the refusal must have been released again, as the caller
        // gets only a null pointer and has nothing to delete.
        EXPECT_EQ(FrameworkTest::liveAllocations(), before);
    }
}

// A damaged curve between two sound ones is dropped with one warning; the arrays
// hold exactly the sound curves' segments and points, and they still evaluate.
TEST(MotionReading, DropsAnUnusableCurveAndKeepsTheRest)
{
    struct Case
    {
        const char* name;
        std::string curve;
    };
    // Some of these fail only after a sound segment has been read, so that segment has to be taken
    // back as well. In the Bezier case a line to (1, 1) is followed by code 1, which needs six
    // numbers and finds five. 1e39 is a valid double but lies beyond the largest float, about
    // 3.4e38.
    const std::vector<Case> cases = {
        {"type code above 3", curve("Parameter", "ParamX", "[0, 0, 7, 1, 1]")},
        {"type code 4.5", curve("Parameter", "ParamX", "[0, 0, 0, 1, 1, 4.5, 2, 2]")},
        {"type code -1", curve("Parameter", "ParamX", "[0, 0, -1, 1, 1]")},
        {"type code not a number", curve("Parameter", "ParamX", "[0, 0, -nan, 1, 1]")},
        {"type code as text", curve("Parameter", "ParamX", R"([0, 0, "0", 1, 1])")},
        {"bezier runs past the end", curve("Parameter", "ParamX", "[0, 0, 0, 1, 1, 1, 1.3, 1, 1.6, 1, 2]")},
        {"linear point cut in half", curve("Parameter", "ParamX", "[0, 0, 0, 1]")},
        {"type code with no points", curve("Parameter", "ParamX", "[0, 0, 0, 1, 1, 2]")},
        {"empty Segments", curve("Parameter", "ParamX", "[]")},
        {"a single number", curve("Parameter", "ParamX", "[0]")},
        {"a single point", curve("Parameter", "ParamX", "[0, 5]")},
        {"Segments not an array", curve("Parameter", "ParamX", R"({"0": 0})")},
        {"no Segments", R"({"Target": "Parameter", "Id": "ParamX"})"},
        {"value as text", curve("Parameter", "ParamX", R"([0, 0, 0, "one", 1])")},
        {"value out of float range", curve("Parameter", "ParamX", "[0, 0, 0, 1, 1e39]")},
        {"infinite time", curve("Parameter", "ParamX", "[0, 0, 0, -inf, 1]")},
        {"unknown Target", curve("Shape", "ParamX", "[0, 0, 0, 1, 1]")},
        {"no Target", R"({"Id": "ParamX", "Segments": [0, 0, 0, 1, 1]})"},
        {"no Id", R"({"Target": "Parameter", "Segments": [0, 0, 0, 1, 1]})"},
        {"Id as a number", R"({"Target": "Parameter", "Id": 3, "Segments": [0, 0, 0, 1, 1]})"},
        {"not an object", "[0, 0, 0, 1, 1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadResult result;
        // The damaged curve sits in the middle, so anything it left in the arrays would shift the
        // indices of ParamB, the curve after it.
        read(motionFile("[" + curve("Parameter", "ParamA", "[0, 0, 0, 1, 10]") + ", " + c.curve + ", "
                        + curve("Parameter", "ParamB", "[0, 2, 0, 1, 8]") + "]"),
             result);
        ASSERT_TRUE(result.read);
        EXPECT_EQ(result.warnings, 1);
        const MotionData& data = result.data;
        ASSERT_EQ(data.Curves.GetSize(), 2);
        EXPECT_EQ(data.CurveCount, 2);
        EXPECT_EQ(data.Curves[0].Id, id("ParamA"));
        EXPECT_EQ(data.Curves[1].Id, id("ParamB"));
        // ParamA uses segment 0, so ParamB has to begin at 1. A higher index would mean that the
        // dropped curve left segments behind.
        EXPECT_EQ(data.Curves[1].BaseSegmentIndex, 1);
        EXPECT_EQ(data.Segments.GetSize(), 2);
        EXPECT_EQ(data.Points.GetSize(), 4);
        // Halfway, ParamA goes from 0 to 10 and ParamB from 2 to 8, so both give 5. ParamB would
        // give something else if it read points of another curve.
        EXPECT_FLOAT_EQ(EvaluateCurve(data, data.Curves[0], 0.5f), 5.0f);
        EXPECT_FLOAT_EQ(EvaluateCurve(data, data.Curves[1], 0.5f), 5.0f);
    }
}

// The motion plays its Model, then Parameter, then PartOpacity curves, each run
// ending at a curve of another kind: a curve out of that order and all after it
// would never play, so they are dropped with one warning.
TEST(MotionReading, DropsCurvesOutOfKindOrder)
{
    ReadResult result;
    // Curve 2 is a Model curve after a Parameter curve, which breaks the order. Curve 3 is a
    // Parameter curve and sound in itself, but the run it would belong to ended at curve 2, so it
    // goes too.
    read(motionFile("[" + curve("Model", "EyeBlink", "[0, 1, 0, 1, 1]") + ", "
                    + curve("Parameter", "ParamA", "[0, 0, 0, 1, 10]") + ", "
                    + curve("Model", "LipSync", "[0, 0, 0, 1, 1]") + ", "
                    + curve("Parameter", "ParamB", "[0, 0, 0, 1, 10]") + "]"),
         result);
    ASSERT_TRUE(result.read);
    EXPECT_EQ(result.warnings, 1);
    EXPECT_NE(FrameworkTest::loggedLines().back().find("curves 2 to 3 are dropped"), std::string::npos);
    ASSERT_EQ(result.data.Curves.GetSize(), 2);
    EXPECT_EQ(result.data.Curves[1].Id, id("ParamA"));
    // One segment for each curve kept; the two dropped curves add none.
    EXPECT_EQ(result.data.Segments.GetSize(), 2);
}

// Meta's counts never limit the data: a file whose counts are too small (or absurdly
// large) is read in full; counts below the data are reported once.
TEST(MotionReading, MetaCountsDoNotLimitTheData)
{
    // ParamA has a line and a Bezier segment, 1 + 1 + 3 = 5 points, and ParamB one stepped segment
    // with 2 points. The totals are therefore 3 segments and 7 points, the numbers the counts
    // below are measured against.
    const std::string curves = "[" + curve("Parameter", "ParamA", "[0, 0, 0, 1, 10, 1, 1.3, 10, 1.6, 0, 2, 0]") + ", "
                               + curve("Parameter", "ParamB", "[0, 0, 2, 1, 5]") + "]";
    const std::string userData = R"([{"Time": 0.5, "Value": "A"}, {"Time": 1, "Value": "B"}])";
    struct Case
    {
        const char* meta;
        int warnings;
    };
    // The first row has four counts that are too small and still gives one warning; in the second,
    // 6 points against 7 is enough for it. Exact, oversized and missing counts give none, even
    // 1e30, which fits no integer type.
    const std::vector<Case> cases = {
        {R"("Duration": 2, "CurveCount": 1, "TotalSegmentCount": 1, "TotalPointCount": 2, "UserDataCount": 0)", 1},
        {R"("Duration": 2, "TotalPointCount": 6)", 1},
        {R"("Duration": 2, "CurveCount": 2, "TotalSegmentCount": 3, "TotalPointCount": 7, "UserDataCount": 2)", 0},
        {R"("Duration": 2, "CurveCount": 3e4, "TotalSegmentCount": 1e9, "TotalPointCount": 1e30,
            "UserDataCount": 1e9)",
         0},
        {R"("Duration": 2)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meta);
        ReadResult result;
        read(motionFile(curves, c.meta, userData), result);
        ASSERT_TRUE(result.read);
        EXPECT_EQ(result.warnings, c.warnings);
        EXPECT_EQ(result.data.Curves.GetSize(), 2);
        EXPECT_EQ(result.data.Segments.GetSize(), 3);
        EXPECT_EQ(result.data.Points.GetSize(), 7);
        EXPECT_EQ(result.data.Events.GetSize(), 2);
        // A stepped segment holds its first value until the next key: 0 at 0.5 s, then 5 from the
        // key at 1 s on, also past the last key.
        EXPECT_FLOAT_EQ(EvaluateCurve(result.data, result.data.Curves[1], 0.5f), 0.0f);
        EXPECT_FLOAT_EQ(EvaluateCurve(result.data, result.data.Curves[1], 1.5f), 5.0f);
    }
}

// The room a motion reserves follows what its file can fill: elements that cannot
// be curves or events reserve none, and Meta's counts are believed only up to what
// the Segments hold.
TEST(MotionReading, ReservesOnlyWhatTheFileCanFill)
{
    // A thousand empty objects, used as both Curves and UserData. Room reserved by element count
    // alone would show up as a capacity of 1000.
    std::string loose = "[";
    for (int i = 0; i < 1000; ++i)
        loose += i ? ", {}" : "{}";
    loose += "]";
    const std::string boasting = R"("Duration": 2, "TotalSegmentCount": 1e9, "TotalPointCount": 1e9)";
    ReadResult empty;
    read(motionFile(loose, boasting, loose), empty);
    ASSERT_TRUE(empty.read);
    // Capacity is checked rather than size: the size would be 0 even if a billion elements had
    // been reserved and left unused.
    EXPECT_EQ(empty.data.Curves.GetCapacity(), 0);
    EXPECT_EQ(empty.data.Events.GetCapacity(), 0);
    EXPECT_EQ(empty.data.Segments.GetCapacity(), 0);
    EXPECT_EQ(empty.data.Points.GetCapacity(), 0);

    ReadResult sound;
    read(motionFile("[" + curve("Parameter", "ParamA", "[0, 0, 0, 1, 10]") + "]", boasting), sound);
    ASSERT_TRUE(sound.read);
    // The Segments list of five numbers holds one segment and two points, so the claim of 1e9 is
    // cut down to exactly that.
    EXPECT_EQ(sound.data.Segments.GetCapacity(), 1);
    EXPECT_EQ(sound.data.Points.GetCapacity(), 2);
}

TEST(MotionReading, DropsUnusableUserData)
{
    ReadResult result;
    // Five of the seven entries are unusable: no Time, a Value that is a number, no Value, a bare
    // string, and a Time beyond the float range. Numbering starts at 0, so the first drop is user
    // data 1 and four more follow.
    read(motionFile("[]", R"("Duration": 2)",
                    R"([{"Time": 0.5, "Value": "First"}, {"Value": "NoTime"}, {"Time": 1, "Value": 7},
                        {"Time": 1}, "Loose", {"Time": 1e40, "Value": "Far"}, {"Time": 1.5, "Value": "Last"}])"),
         result);
    ASSERT_TRUE(result.read);
    // The first drop is named, the others counted.
    ASSERT_EQ(result.warnings, 2);
    EXPECT_NE(FrameworkTest::loggedLines().front().find("user data 1 is dropped"), std::string::npos);
    EXPECT_NE(FrameworkTest::loggedLines().back().find("4 more motion user data are dropped"), std::string::npos);
    // The kept events move together, so "Last", entry 6 in the file, ends up at index 1.
    ASSERT_EQ(result.data.Events.GetSize(), 2);
    EXPECT_EQ(result.data.EventCount, 2);
    EXPECT_TRUE(result.data.Events[0].Value == "First");
    EXPECT_TRUE(result.data.Events[1].Value == "Last");
    EXPECT_EQ(result.data.Events[1].FireTime, 1.5f);
}

// Long arrays of elements that can be neither curves nor events log two lines
// each, not one per element.
TEST(MotionReading, ManyUnusableElementsAreCountedNotEachReported)
{
    struct Case
    {
        const char* name;
        const char* element;
    };
    const std::vector<Case> cases = {{"numbers", "0"},
                                     {"texts", "\"\""},
                                     {"empty objects", "{}"},
                                     {"empty arrays", "[]"}};
    // Large enough that one line per element would flood the log, while the two expected lines do
    // not depend on the number.
    constexpr int count = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string elements = "[";
        for (int i = 0; i < count; ++i)
            elements += std::string(i ? "," : "") + c.element;
        elements += "]";
        // The same elements go first into Curves and then into UserData, with the other array
        // empty, so each array's reporting is checked by itself.
        for (const bool asCurves : {true, false}) {
            ReadResult result;
            read(motionFile(asCurves ? elements : "[]", R"("Duration": 2)", asCurves ? "[]" : elements), result);
            ASSERT_TRUE(result.read);
            // Stops here on a mismatch, since front() and back() below need a log that is not
            // empty.
            ASSERT_EQ(result.warnings, 2);
            EXPECT_NE(FrameworkTest::loggedLines().front().find(asCurves ? "curve 0 " : "user data 0 "),
                      std::string::npos);
            // The first element is named in its own line, so the summary counts the remaining
            // 19999.
            EXPECT_NE(FrameworkTest::loggedLines().back().find(std::to_string(count - 1) + " more motion "),
                      std::string::npos);
            EXPECT_EQ(result.data.Curves.GetSize() + result.data.Events.GetSize(), 0);
        }
    }
}

TEST(MotionReading, OtherDamageIsReportedAndWorkedAround)
{
    struct Case
    {
        const char* name;
        std::string file;
        float duration;
        int curves;
        float curveFadeIn;
    };
    // The last key lies at 2.5 s, a length no row gives as its Duration, so a result of 2.5 can
    // only come from the curve.
    const std::string sound = "[" + curve("Parameter", "ParamA", "[0, 0, 0, 2.5, 10]") + "]";
    // A Duration that is missing, negative or not a number is replaced by the last key time. A
    // valid one stands even when the keys run past it: with bad Fps the result is 1, not 2.5. A
    // curve fade given as text becomes -1, the same as a missing one.
    const std::vector<Case> cases = {
        {"no Duration: the last key time", motionFile(sound, R"("Fps": 30)"), 2.5f, 1, -1.0f},
        {"negative Duration", motionFile(sound, R"("Duration": -1)"), 2.5f, 1, -1.0f},
        {"Duration as text", motionFile(sound, R"("Duration": "2")"), 2.5f, 1, -1.0f},
        {"no Meta at all", R"({"Curves": )" + sound + "}", 2.5f, 1, -1.0f},
        {"Curves not an array", R"({"Meta": {"Duration": 1}, "Curves": {"Target": "Parameter"}})", 1.0f, 0, 0.0f},
        {"Fps as text", motionFile(sound, R"("Duration": 1, "Fps": "fast")"), 1.0f, 1, -1.0f},
        {"curve fade as text",
         motionFile("[" + curve("Parameter", "ParamA", "[0, 0, 0, 2.5, 10]", R"("FadeInTime": "x")") + "]",
                    R"("Duration": 1)"),
         1.0f, 1, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadResult result;
        read(c.file, result);
        ASSERT_TRUE(result.read);
        EXPECT_EQ(result.warnings, 1);
        EXPECT_FLOAT_EQ(result.data.Duration, c.duration);
        ASSERT_EQ(result.data.Curves.GetSize(), c.curves);
        // The row whose Curves is not an array keeps no curves, so there is no element 0 to look
        // at and its curveFadeIn is not used.
        if (c.curves > 0) {
            EXPECT_EQ(result.data.Curves[0].FadeInTime, c.curveFadeIn);
        }
    }
}
