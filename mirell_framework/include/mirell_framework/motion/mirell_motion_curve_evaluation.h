#pragma once

// How segments and curves turn a time into a value. Bezier segments interpolate
// their values only: the control points' times do not enter.

#include "mirell_framework/motion/mirell_motion_data.h"

namespace Pelora::Mirell::Framework {

float EvaluateLinearSegment(const MirellMotionPoint* points, float time);
float EvaluateBezierSegment(const MirellMotionPoint* points, float time);
float EvaluateSteppedSegment(const MirellMotionPoint* points, float time);
float EvaluateInverseSteppedSegment(const MirellMotionPoint* points, float time);

// The evaluate function of a segment type (0 to 3).
MirellMotionSegmentEvaluate GetSegmentEvaluate(int segmentType);

// The value of `curve` at `time`: its first segment that ends after `time`, or the
// end value of its last segment past its end. The curve's segments and points must
// lie inside `data`'s arrays, as they do for every curve the motion reader keeps.
float EvaluateCurve(const MotionData& data, const MirellMotionCurve& curve, float time);

} // namespace Pelora::Mirell::Framework
