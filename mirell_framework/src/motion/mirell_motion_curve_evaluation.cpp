#include "mirell_framework/motion/mirell_motion_curve_evaluation.h"

namespace Pelora::Mirell::Framework {
namespace {

float lerp(float from, float to, float s)
{
    return from + (to - from) * s;
}

// Where `time` lies between two point times, never before the first; there is no
// upper limit, as the segment chosen for a time always ends after it.
float progress(float time, float startTime, float endTime)
{
    // Two points with equal times divide by zero; as the segment ends after `time`, that gives
    // minus infinity, which becomes 0.
    const float s = (time - startTime) / (endTime - startTime);
    return s < 0.0f ? 0.0f : s;
}

} // namespace

float EvaluateLinearSegment(const MirellMotionPoint* points, float time)
{
    const float s = progress(time, points[0].Time, points[1].Time);
    return lerp(points[0].Value, points[1].Value, s);
}

float EvaluateBezierSegment(const MirellMotionPoint* points, float time)
{
    // Only the outer points' times count; the inner points give just their values. Values 0, 0, 1,
    // 1 at s = 0.25 give 0.0625 and 0.4375 in the last step, so the result is 0.15625.
    const float s = progress(time, points[0].Time, points[3].Time);
    const float m01 = lerp(points[0].Value, points[1].Value, s);
    const float m12 = lerp(points[1].Value, points[2].Value, s);
    const float m23 = lerp(points[2].Value, points[3].Value, s);
    const float m012 = lerp(m01, m12, s);
    const float m123 = lerp(m12, m23, s);
    return lerp(m012, m123, s);
}

float EvaluateSteppedSegment(const MirellMotionPoint* points, float)
{
    return points[0].Value;
}

float EvaluateInverseSteppedSegment(const MirellMotionPoint* points, float)
{
    return points[1].Value;
}

MirellMotionSegmentEvaluate GetSegmentEvaluate(int segmentType)
{
    switch (segmentType) {
    case MirellMotionSegmentType_Bezier: return EvaluateBezierSegment;
    case MirellMotionSegmentType_Stepped: return EvaluateSteppedSegment;
    case MirellMotionSegmentType_InverseStepped: return EvaluateInverseSteppedSegment;
    default: return EvaluateLinearSegment;
    }
}

float EvaluateCurve(const MotionData& data, const MirellMotionCurve& curve, float time)
{
    const int endSegment = curve.BaseSegmentIndex + curve.SegmentCount;
    int endPoint = 0;
    for (int i = curve.BaseSegmentIndex; i < endSegment; ++i) {
        const MirellMotionSegment& segment = data.Segments[i];
        // The point count leaves out the base point, so this is the segment's last point.
        endPoint = segment.BasePointIndex + GetSegmentPointCount(segment.SegmentType);
        if (data.Points[endPoint].Time > time)
            return segment.Evaluate(&data.Points[segment.BasePointIndex], time);
    }
    // From the last point's time on, the curve holds that point's value.
    return data.Points[endPoint].Value;
}

} // namespace Pelora::Mirell::Framework
