/*
 * Builds animation curves segment by segment and writes a clip of them as motion file text. A
 * MotionCurve starts from a value at time 0; linear, bezier and stepped each append to one flat
 * number list and return the curve, so that calls can be chained. Segments are kept in call order,
 * so calls have to go forward in time. motionFileText then collects the JSON of the curves and
 * adds up their counts for the Meta block.
 */
#include "model_folder_kit/motion_clip.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace ModelFolderKit {
namespace {

// Segment type codes of the file.
constexpr int linearSegment = 0;
constexpr int bezierSegment = 1;
constexpr int steppedSegment = 2;

constexpr double framesPerSecond = 30;

// Times in whole milliseconds, as an authoring tool writes them.
double toMilliseconds(double seconds)
{
    // For example, 1.23456 becomes 1.235.
    return std::round(seconds * 1000) / 1000;
}

const char* targetName(Target target)
{
    return target == Target::parameter ? "Parameter" : "PartOpacity";
}

} // namespace

// The list opens with the start point, time 0 and startValue, which has no type code in front of
// it; each later segment does.
MotionCurve::MotionCurve(Target target, std::string id, double startValue)
    : m_target(target)
    , m_id(std::move(id))
    , m_segments{0, startValue}
    , m_lastValue(startValue)
{
}

MotionCurve MotionCurve::parameter(std::string id, double startValue)
{
    return MotionCurve(Target::parameter, std::move(id), startValue);
}

MotionCurve MotionCurve::partOpacity(std::string id, double startValue)
{
    return MotionCurve(Target::partOpacity, std::move(id), startValue);
}

MotionCurve& MotionCurve::linear(double time, double value)
{
    return addSegment(linearSegment, {time, value});
}

MotionCurve& MotionCurve::bezier(double time, double value)
{
    // The control points sit at one and two thirds of the time span, the first at the old value
    // and the second at the new one, so the curve leaves and arrives level. From time 0, value 0
    // to time 3, value 6 the points are (1, 0), (2, 6) and (3, 6).
    const double span = time - m_lastTime;
    return addSegment(bezierSegment,
                      {m_lastTime + span / 3, m_lastValue, m_lastTime + 2 * span / 3, value, time, value});
}

MotionCurve& MotionCurve::stepped(double time, double value)
{
    return addSegment(steppedSegment, {time, value});
}

MotionCurve& MotionCurve::fades(double fadeIn, double fadeOut)
{
    m_fadeIn = fadeIn;
    m_fadeOut = fadeOut;
    return *this;
}

// points holds time and value in turn, so its length has to be even, and the segment's end point
// comes last. Only the times are rounded; values are stored as given.
MotionCurve& MotionCurve::addSegment(int type, const std::vector<double>& points)
{
    m_segments.push_back(type);
    for (std::size_t i = 0; i < points.size(); i += 2) {
        m_segments.push_back(toMilliseconds(points[i]));
        m_segments.push_back(points[i + 1]);
    }
    ++m_segmentCount;
    m_pointCount += int(points.size() / 2);
    // Reads back the rounded time from the list, so the next bezier starts from the time that is
    // written to the file, not from the one asked for.
    m_lastTime = m_segments[m_segments.size() - 2];
    m_lastValue = points.back();
    return *this;
}

Json::Value MotionCurve::toJson() const
{
    Json::Object curve = {{"Target", targetName(m_target)}, {"Id", m_id}};
    // A negative fade means that the curve has none of its own and the key is left out; 0 is a
    // real value and is written.
    if (m_fadeIn >= 0)
        curve.push_back({"FadeInTime", m_fadeIn});
    if (m_fadeOut >= 0)
        curve.push_back({"FadeOutTime", m_fadeOut});
    curve.push_back({"Segments", Json::Array(m_segments.begin(), m_segments.end())});
    return curve;
}

std::string motionFileText(const MotionClip& clip)
{
    int segments = 0;
    int points = 0;
    Json::Array curves;
    for (const MotionCurve& curve : clip.curves) {
        // The comparison is exact, with no tolerance, and one curve that fails it stops the whole
        // file.
        if (curve.endTime() != clip.duration)
            throw std::invalid_argument("a motion curve ends before or after the motion");
        segments += curve.segmentCount();
        points += curve.pointCount();
        curves.push_back(curve.toJson());
    }
    int userDataSize = 0;
    Json::Array events;
    for (const MotionEvent& event : clip.events) {
        userDataSize += int(event.value.size());
        events.push_back(Json::Object{{"Time", event.time}, {"Value", event.value}});
    }

    const Json::Object meta = {
        {"Duration", clip.duration},
        {"Fps", framesPerSecond},
        {"FadeInTime", clip.fadeIn},
        {"FadeOutTime", clip.fadeOut},
        {"Loop", clip.loop},
        {"AreBeziersRestricted", true},
        {"CurveCount", int(clip.curves.size())},
        {"TotalSegmentCount", segments},
        {"TotalPointCount", points},
        {"UserDataCount", int(clip.events.size())},
        {"TotalUserDataSize", userDataSize},
    };
    Json::Object file = {{"Version", 3}, {"Meta", meta}, {"Curves", curves}};
    // Without events the UserData key is left out, while Meta still gives both user data totals as
    // 0.
    if (!clip.events.empty())
        file.push_back({"UserData", events});
    return Json::format(file);
}

} // namespace ModelFolderKit
