// Segment and curve evaluation: the four segment kinds, and curves of several
// segments read from a file, before, inside and after their keys.

#include "framework_test_support.h"
#include "mirell_framework/motion/mirell_motion_curve_evaluation.h"
#include "mirell_framework/motion/mirell_motion_json.h"
#include "motion_test_model.h"

#include <gtest/gtest.h>

#include <vector>

using namespace MotionTest;

// Calls the four evaluators directly, without a file or curve, so a failure here points at the
// arithmetic and not at reading or at finding the segment.
TEST(MotionSegments, EvaluateByKind)
{
    struct Case
    {
        const char* name;
        MirellMotionSegmentEvaluate evaluate;
        std::vector<MirellMotionPoint> points;
        float time;
        float expected;
    };
    const std::vector<MirellMotionPoint> line = {{0, 0}, {1, 10}};
    const std::vector<MirellMotionPoint> step = {{0, 3}, {1, 7}};
    const std::vector<MirellMotionPoint> ease = {{0, 0}, {0.33f, 0}, {0.66f, 10}, {1, 10}};
    // Same values as ease, but the control times run backwards (0.9, then 0.1). The result must
    // still match ease, because the time is scaled between the end points and not solved from the
    // control times.
    const std::vector<MirellMotionPoint> easeOtherControlTimes = {{0, 0}, {0.9f, 0}, {0.1f, 10}, {1, 10}};
    // The bezier quarter is 3 * 0.75 * 0.25² * 10 + 0.25³ * 10 = 1.40625 + 0.15625 = 1.5625. Times
    // before the start are raised to it, so linear at -1 gives 0 and not -10. Stepped holds its
    // first value, 3, up to its end; inverse stepped takes its last value, 7, from its start on.
    const std::vector<Case> cases = {
        {"linear, half way", EvaluateLinearSegment, line, 0.5f, 5.0f},
        {"linear, a quarter", EvaluateLinearSegment, line, 0.25f, 2.5f},
        {"linear, before its start", EvaluateLinearSegment, line, -1.0f, 0.0f},
        {"bezier, half way", EvaluateBezierSegment, ease, 0.5f, 5.0f},
        {"bezier, a quarter", EvaluateBezierSegment, ease, 0.25f, 1.5625f},
        {"bezier ignores control times", EvaluateBezierSegment, easeOtherControlTimes, 0.25f, 1.5625f},
        {"bezier, before its start", EvaluateBezierSegment, ease, -0.5f, 0.0f},
        {"stepped, at its start", EvaluateSteppedSegment, step, 0.0f, 3.0f},
        {"stepped, just before its end", EvaluateSteppedSegment, step, 0.99f, 3.0f},
        {"inverse stepped, at its start", EvaluateInverseSteppedSegment, step, 0.0f, 7.0f},
        {"inverse stepped, inside", EvaluateInverseSteppedSegment, step, 0.5f, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The evaluator gets a bare pointer and no count, so a case must supply as many points as
        // its segment kind reads.
        EXPECT_FLOAT_EQ(c.evaluate(c.points.data(), c.time), c.expected);
    }
    // Reading a curve picks evaluators by type, so the table above covers that path only if this
    // mapping holds.
    EXPECT_EQ(GetSegmentEvaluate(MirellMotionSegmentType_Linear), &EvaluateLinearSegment);
    EXPECT_EQ(GetSegmentEvaluate(MirellMotionSegmentType_Bezier), &EvaluateBezierSegment);
    EXPECT_EQ(GetSegmentEvaluate(MirellMotionSegmentType_Stepped), &EvaluateSteppedSegment);
    EXPECT_EQ(GetSegmentEvaluate(MirellMotionSegmentType_InverseStepped), &EvaluateInverseSteppedSegment);
}

TEST(MotionSegments, CurvesShareEndPointsAcrossSegments)
{
    // Linear to (1, 10), bezier through (1.5, 10) and (2, 0) to (3, 0), stepped to
    // (4, 5), inverse stepped to (5, 9); then a second curve, linear (0, 1) to (1, 3).
    const std::string file =
        motionFile("[" + curve("Parameter", "ParamA", "[0, 0, 0, 1, 10, 1, 1.5, 10, 2, 0, 3, 0, 2, 4, 5, 3, 5, 9]")
                   + ", " + curve("Parameter", "ParamB", "[0, 1, 0, 1, 3]") + "]");
    MotionData data;
    MirellMotionJson::Fades fades;
    ASSERT_TRUE(MirellMotionJson::Read(file.data(), file.size(), data, fades));
    // These sizes are asserted, not expected, because the indexing below relies on them. The
    // points are 1 start + 1 + 3 + 1 + 1 = 7 for the first curve and 2 for the second.
    ASSERT_EQ(data.Curves.GetSize(), 2);
    ASSERT_EQ(data.Segments.GetSize(), 5);
    ASSERT_EQ(data.Points.GetSize(), 9);

    // A segment's base is the last point of the one before it: the bezier starts at point 1 and
    // ends at 4, where the stepped one starts. The second curve shares nothing and begins at 7.
    const int basePoints[] = {0, 1, 4, 5, 7};
    const int types[] = {MirellMotionSegmentType_Linear, MirellMotionSegmentType_Bezier,
                         MirellMotionSegmentType_Stepped, MirellMotionSegmentType_InverseStepped,
                         MirellMotionSegmentType_Linear};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(data.Segments[i].BasePointIndex, basePoints[i]);
        EXPECT_EQ(data.Segments[i].SegmentType, types[i]);
    }
    EXPECT_EQ(data.Curves[0].SegmentCount, 4);
    EXPECT_EQ(data.Curves[1].BaseSegmentIndex, 4);
    EXPECT_EQ(data.Curves[1].SegmentCount, 1);

    struct Case
    {
        int curve;
        float time;
        float expected;
    };
    // Time 2 lies half way through the bezier from 1 to 3, whose values 10, 10, 0, 0 give 5.
    const std::vector<Case> cases = {
        {0, -1.0f, 0.0f},                   // before the first key: the first segment, raised to its start
        {0, 0.5f, 5.0f},  {0, 1.0f, 10.0f}, // a key time belongs to the segment that starts there
        {0, 2.0f, 5.0f},  {0, 3.5f, 0.0f},  {0, 4.5f, 9.0f},
        {0, 5.0f, 9.0f},  {0, 60.0f, 9.0f}, // after the last key: its value
        {1, 0.5f, 2.0f},  {1, 2.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "curve " << c.curve << " at " << c.time);
        EXPECT_FLOAT_EQ(EvaluateCurve(data, data.Curves[c.curve], c.time), c.expected);
    }
}
