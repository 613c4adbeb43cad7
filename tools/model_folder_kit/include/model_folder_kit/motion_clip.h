#pragma once

// A keyframe motion as its file holds it: curves of segments over time, and events.
// The counts in the file's Meta block are worked out from the curves.
//
//     MotionCurve nod = MotionCurve::parameter("ParamAngleY", 0);
//     nod.bezier(1.0, 10).linear(2.0, 0);

#include "model_folder_kit/json_writer.h"

#include <string>
#include <vector>

namespace ModelFolderKit {

enum class Target { parameter, partOpacity };

class MotionCurve
{
public:
    // The curve starts at time 0 with `startValue`.
    MotionCurve(Target target, std::string id, double startValue);
    static MotionCurve parameter(std::string id, double startValue);
    // Drives the parameter of the same id at full weight, without the motion's fades.
    static MotionCurve partOpacity(std::string id, double startValue);

    // Each segment runs from the previous point to (time, value). Times are written in
    // whole milliseconds.
    MotionCurve& linear(double time, double value);
    // Eases out of the previous point and into the new one: the control points sit at
    // a third and two thirds of the time, at the start and the end value.
    MotionCurve& bezier(double time, double value);
    // Holds the previous value until `time`, then jumps to `value`.
    MotionCurve& stepped(double time, double value);
    // Fades of this curve alone, overriding the motion's.
    MotionCurve& fades(double fadeIn, double fadeOut);

    int segmentCount() const { return m_segmentCount; }
    int pointCount() const { return m_pointCount; }
    double endTime() const { return m_lastTime; }
    Json::Value toJson() const;

private:
    MotionCurve& addSegment(int type, const std::vector<double>& points);

    Target m_target;
    std::string m_id;
    std::vector<double> m_segments; // the file's flat array
    int m_segmentCount = 0;
    int m_pointCount = 1;
    double m_lastTime = 0;
    double m_lastValue = 0;
    double m_fadeIn = -1; // negative: the curve has no fades of its own
    double m_fadeOut = -1;
};

struct MotionEvent
{
    double time = 0;
    std::string value;
};

struct MotionClip
{
    double duration = 0; // seconds
    bool loop = false;
    double fadeIn = 0.5;
    double fadeOut = 0.5;
    std::vector<MotionCurve> curves; // parameter curves before part opacity curves
    std::vector<MotionEvent> events;
};

// The motion file's text. Throws std::invalid_argument for a curve that does not end
// exactly at the duration.
std::string motionFileText(const MotionClip& clip);

} // namespace ModelFolderKit
