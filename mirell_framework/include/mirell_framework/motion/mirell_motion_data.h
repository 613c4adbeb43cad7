#pragma once

// The keyframe curves of a motion in flat arrays: each curve owns a run of
// segments, each segment starts at the last point of the one before it.

#include "mirell_framework/id/mirell_id.h"
#include "mirell_framework/type/mrl_string.h"
#include "mirell_framework/type/mrl_vector.h"

#include <cstdint>

namespace Pelora::Mirell::Framework {

enum MirellMotionCurveTarget : int {
    MirellMotionCurveTarget_Model = 0,
    MirellMotionCurveTarget_Parameter = 1,
    MirellMotionCurveTarget_PartOpacity = 2,
};

enum MirellMotionSegmentType : int {
    MirellMotionSegmentType_Linear = 0,
    MirellMotionSegmentType_Bezier = 1,
    MirellMotionSegmentType_Stepped = 2,
    MirellMotionSegmentType_InverseStepped = 3,
};

// Points a segment adds after its start point: two control points and the end
// point for a bezier, the end point otherwise.
inline int GetSegmentPointCount(int segmentType)
{
    return segmentType == MirellMotionSegmentType_Bezier ? 3 : 1;
}

struct MirellMotionPoint
{
    float Time = 0.0f;
    float Value = 0.0f;
};

// The value of a segment at `time`; `points` starts at the segment's start point.
using MirellMotionSegmentEvaluate = float (*)(const MirellMotionPoint* points, float time);

struct MirellMotionSegment
{
    MirellMotionSegmentEvaluate Evaluate = nullptr;
    int BasePointIndex = 0;
    int SegmentType = MirellMotionSegmentType_Linear;
};

struct MirellMotionCurve
{
    int Type = MirellMotionCurveTarget_Model;
    MirellIdHandle Id = nullptr;
    int SegmentCount = 0;
    int BaseSegmentIndex = 0;
    float FadeInTime = -1.0f;  // -1: the motion's fade-in
    float FadeOutTime = -1.0f; // -1: the motion's fade-out
};

struct MirellMotionEvent
{
    float FireTime = 0.0f;
    mrlString Value;
};

struct MotionData
{
    float Duration = 0.0f;
    bool Loop = false;
    std::int16_t CurveCount = 0;
    int EventCount = 0;
    float Fps = 0.0f;
    mrlVector<MirellMotionCurve> Curves;
    mrlVector<MirellMotionSegment> Segments;
    mrlVector<MirellMotionPoint> Points;
    mrlVector<MirellMotionEvent> Events;
};

} // namespace Pelora::Mirell::Framework
