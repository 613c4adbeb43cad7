#include "mirell_framework/motion/mirell_motion_json.h"

#include "utils/json_file_reading.h"
#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/motion/mirell_motion_curve_evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Pelora::Mirell::Framework {
namespace {

using Utils::Value;
using namespace JsonReading;

// A curve's target, or -1 for a Target that names none.
int targetOf(Value& target)
{
    if (target.Equals("Model"))
        return MirellMotionCurveTarget_Model;
    if (target.Equals("Parameter"))
        return MirellMotionCurveTarget_Parameter;
    if (target.Equals("PartOpacity"))
        return MirellMotionCurveTarget_PartOpacity;
    return -1;
}

// Warns of the first curve or event dropped and counts the others, so that a file
// of a million unusable elements logs two lines rather than a million.
class DropReport
{
public:
    explicit DropReport(const char* others)
        : m_others(others)
    {
    }
    DropReport(const DropReport&) = delete;
    DropReport& operator=(const DropReport&) = delete;
    ~DropReport()
    {
        if (m_count > 1)
            MirellFramework::Log(MirellLogLevel_Warning, "[MRL][W]%d more %s are dropped.\n", m_count - 1, m_others);
    }

    // True for the first drop, which the caller warns of.
    bool Count() { return m_count++ == 0; }

private:
    const char* m_others;
    int m_count = 0;
};

void dropCurve(DropReport& report, int index, const char* id, const char* reason)
{
    if (report.Count())
        MirellFramework::Log(MirellLogLevel_Warning, "[MRL][W]Motion curve %d (%s) is dropped: %s.\n", index, id,
                             reason);
}

// The element at `index` of Curves or UserData. A number is never a curve or an
// event, and in an array of nothing but numbers it reads as the shared null, so
// that such an array is read without a value made per number.
Value& elementOf(Value& items, int index)
{
    auto* array = dynamic_cast<Utils::Array*>(&items);
    return array && array->GetNumbers() ? *Value::NullValue : items[index];
}

constexpr const char* notFiniteNumbers = "its Segments hold something other than finite numbers";

// The numbers of a curve's Segments, read straight from the floats of an array of
// nothing but numbers, so that the reader never asks for a value per number.
class SegmentNumbers
{
public:
    explicit SegmentNumbers(Value& segments)
        : m_segments(segments)
        , m_array(dynamic_cast<Utils::Array*>(&segments))
        , m_numbers(m_array ? m_array->GetNumbers() : nullptr)
    {
    }

    int Size() const { return m_array ? m_array->GetSize() : 0; }

    // True, with `number` set, when the element at `position` is a finite number.
    bool Read(int position, float& number) const
    {
        if (!m_numbers)
            return readNumber(m_segments[position], number);
        number = m_numbers[position];
        return std::isfinite(number);
    }

    bool ReadPoint(int position, MirellMotionPoint& point) const
    {
        return Read(position, point.Time) && Read(position + 1, point.Value);
    }

private:
    Value& m_segments;
    Utils::Array* m_array;
    const float* m_numbers;
};

// Appends the first point and every segment of a curve's Segments array: a point
// (time, value), then per segment its type code and its points. Returns why the
// curve cannot be used, or null; on failure the caller takes back what was added.
const char* readSegments(const SegmentNumbers& segments, MotionData& data, MirellMotionCurve& curve)
{
    const int length = segments.Size();
    if (length < 2)
        return "it has no points";
    MirellMotionPoint first;
    if (!segments.ReadPoint(0, first))
        return notFiniteNumbers;
    data.Points.PushBack(first);
    curve.BaseSegmentIndex = data.Segments.GetSize();
    for (int position = 2; position < length;) {
        float code = 0.0f;
        // Codes are truncated, so anything from just above -1 to just below 4 names a type.
        if (!segments.Read(position, code) || !(code > -1.0f && code < 4.0f))
            return "a segment type code is not 0, 1, 2 or 3";
        MirellMotionSegment segment;
        segment.SegmentType = int(code);
        segment.Evaluate = GetSegmentEvaluate(segment.SegmentType);
        segment.BasePointIndex = data.Points.GetSize() - 1;
        const int pointCount = GetSegmentPointCount(segment.SegmentType);
        ++position;
        if (length - position < 2 * pointCount)
            return "its last segment runs past the end of Segments";
        for (int k = 0; k < pointCount; ++k, position += 2) {
            MirellMotionPoint point;
            if (!segments.ReadPoint(position, point))
                return notFiniteNumbers;
            data.Points.PushBack(point);
        }
        data.Segments.PushBack(segment);
    }
    curve.SegmentCount = data.Segments.GetSize() - curve.BaseSegmentIndex;
    return curve.SegmentCount > 0 ? nullptr : "it has a single point and no segment";
}

// Meta's count `key`, believed only as far as `largest`.
int believedCount(Value& meta, const char* key, std::int64_t largest)
{
    float announced = 0.0f;
    if (!readNumber(meta[key], announced) || !(announced > 0.0f))
        return 0;
    if (largest > std::numeric_limits<int>::max())
        largest = std::numeric_limits<int>::max();
    return announced < float(largest) ? int(announced) : int(largest);
}

// Room for the points and segments that Meta announces, so that those arrays need
// not grow (and for a moment hold three times their size) while the tree is still
// held. No file holds more points than half its Segments numbers, or more segments
// than a third of them, so a larger count costs no more than that.
void reserveCurveData(Value& meta, Value& curves, MotionData& data)
{
    std::int64_t numbers = 0;
    const int count = curves.IsArray() ? curves.GetSize() : 0;
    for (int i = 0; i < count; ++i)
        numbers += elementOf(curves, i)["Segments"].GetSize();
    data.Points.Reserve(believedCount(meta, "TotalPointCount", numbers / 2));
    data.Segments.Reserve(believedCount(meta, "TotalSegmentCount", numbers / 3));
}

// A curve's own fade time, -1 (the motion's fade) when it has none.
float readCurveFade(Value& value, int curveIndex, const char* key)
{
    float seconds = -1.0f;
    if (readOptionalNumber(value, seconds))
        return seconds;
    MirellFramework::Log(MirellLogLevel_Warning,
                         "[MRL][W]Motion curve %d: %s is not a finite number; the motion's fade is used.\n", curveIndex,
                         key);
    return -1.0f;
}

// How many of the first `count` elements of `items` are objects of two entries or
// more: only those can become curves or events, so a long array of anything else
// reserves nothing.
int candidateCount(Value& items, int count)
{
    int candidates = 0;
    for (int i = 0; i < count; ++i) {
        Value& item = elementOf(items, i);
        candidates += item.IsMap() && item.GetSize() >= 2;
    }
    return candidates;
}

// Reads the curves in file order. The motion plays its Model curves, then its
// Parameter curves, then its PartOpacity curves, each run ending at the first
// curve of another kind; curves out of that order would never play, so they are
// dropped here.
void readCurves(Value& curves, MotionData& data)
{
    const int count = arraySize(curves, "Motion Curves");
    data.Curves.Reserve(std::min(candidateCount(curves, count), int(std::numeric_limits<std::int16_t>::max())));
    MirellIdManager* ids = MirellFramework::GetIdManager();
    int lastTarget = MirellMotionCurveTarget_Model;
    DropReport drops("motion curves");
    for (int i = 0; i < count; ++i) {
        Value& item = elementOf(curves, i);
        if (!isText(item["Id"])) {
            dropCurve(drops, i, "", "it has no text Id");
            continue;
        }
        const char* id = item["Id"].GetRawString();
        const int target = targetOf(item["Target"]);
        if (target < 0) {
            dropCurve(drops, i, id, "its Target is not Model, Parameter or PartOpacity");
            continue;
        }
        if (target < lastTarget) {
            MirellFramework::Log(MirellLogLevel_Warning,
                                 "[MRL][W]Motion curves %d to %d are dropped: Model curves must come first, then "
                                 "Parameter curves, then PartOpacity curves.\n",
                                 i, count - 1);
            break;
        }
        if (data.Curves.GetSize() == std::numeric_limits<std::int16_t>::max()) {
            MirellFramework::Log(MirellLogLevel_Warning,
                                 "[MRL][W]Motion curves %d to %d are dropped: a motion holds at most %d curves.\n", i,
                                 count - 1, int(std::numeric_limits<std::int16_t>::max()));
            break;
        }
        MirellMotionCurve curve;
        const int segmentsBefore = data.Segments.GetSize();
        const int pointsBefore = data.Points.GetSize();
        if (const char* problem = readSegments(SegmentNumbers(item["Segments"]), data, curve)) {
            data.Segments.Resize(segmentsBefore);
            data.Points.Resize(pointsBefore);
            dropCurve(drops, i, id, problem);
            continue;
        }
        curve.Type = target;
        curve.Id = ids->GetId(id);
        curve.FadeInTime = readCurveFade(item["FadeInTime"], i, "FadeInTime");
        curve.FadeOutTime = readCurveFade(item["FadeOutTime"], i, "FadeOutTime");
        data.Curves.PushBack(curve);
        lastTarget = target;
    }
    data.CurveCount = std::int16_t(data.Curves.GetSize());
}

void readEvents(Value& userData, MotionData& data)
{
    const int count = arraySize(userData, "Motion UserData");
    data.Events.Reserve(candidateCount(userData, count));
    DropReport drops("motion user data");
    for (int i = 0; i < count; ++i) {
        Value& item = elementOf(userData, i);
        MirellMotionEvent event;
        if (!readNumber(item["Time"], event.FireTime) || !isText(item["Value"])) {
            if (drops.Count())
                MirellFramework::Log(MirellLogLevel_Warning,
                                     "[MRL][W]Motion user data %d is dropped: it needs a finite Time and a text "
                                     "Value.\n",
                                     i);
            continue;
        }
        event.Value = item["Value"].GetRawString();
        data.Events.PushBack(event);
    }
    data.EventCount = data.Events.GetSize();
}

// The time of the latest key: the duration of a motion whose Meta has none.
float lastKeyTime(const MotionData& data)
{
    float latest = 0.0f;
    for (const MirellMotionPoint& point : data.Points) {
        if (point.Time > latest)
            latest = point.Time;
    }
    return latest;
}

// A fade time of Meta: absent or negative means 1 second.
float readMotionFade(Value& value, const char* key)
{
    float seconds = -1.0f;
    if (!readOptionalNumber(value, seconds))
        MirellFramework::Log(MirellLogLevel_Warning,
                             "[MRL][W]Motion Meta.%s is not a finite number; 1 second is used.\n", key);
    return seconds < 0.0f ? 1.0f : seconds;
}

// Meta's counts only describe the data; a count below what the file holds is
// reported, and the file's data is read in full all the same.
void checkMetaCounts(Value& meta, const MotionData& data)
{
    const char* const keys[] = {"CurveCount", "TotalSegmentCount", "TotalPointCount", "UserDataCount"};
    const int held[] = {data.Curves.GetSize(), data.Segments.GetSize(), data.Points.GetSize(), data.Events.GetSize()};
    float claimed[4];
    bool shortfall = false;
    for (int i = 0; i < 4; ++i) {
        claimed[i] = float(held[i]); // an absent or unusable count claims nothing
        readOptionalNumber(meta[keys[i]], claimed[i]);
        shortfall = shortfall || claimed[i] < float(held[i]);
    }
    if (shortfall)
        MirellFramework::Log(MirellLogLevel_Warning,
                             "[MRL][W]Motion Meta counts are below the file's data (Meta/file: curves %g/%d, segments "
                             "%g/%d, points %g/%d, user data %g/%d); all of the data is read.\n",
                             double(claimed[0]), held[0], double(claimed[1]), held[1], double(claimed[2]), held[2],
                             double(claimed[3]), held[3]);
}

void readMeta(Value& meta, MotionData& data, MirellMotionJson::Fades& fades)
{
    if (!readNumber(meta["Duration"], data.Duration) || data.Duration < 0.0f) {
        data.Duration = lastKeyTime(data);
        MirellFramework::Log(MirellLogLevel_Warning,
                             "[MRL][W]Motion Meta.Duration is missing or not a number of seconds; the time of the "
                             "last key, %g s, is used.\n",
                             double(data.Duration));
    }
    data.Loop = meta["Loop"].ToBoolean(false);
    data.Fps = 30.0f;
    if (!readOptionalNumber(meta["Fps"], data.Fps))
        MirellFramework::Log(MirellLogLevel_Warning, "[MRL][W]Motion Meta.Fps is not a finite number; 30 is used.\n");
    fades.FadeInSeconds = readMotionFade(meta["FadeInTime"], "FadeInTime");
    fades.FadeOutSeconds = readMotionFade(meta["FadeOutTime"], "FadeOutTime");
    checkMetaCounts(meta, data);
}

} // namespace

bool MirellMotionJson::Read(const char* buffer, std::size_t size, MotionData& data, Fades& fades)
{
    Utils::MirellJson* json = openObject(buffer, size, "motion");
    if (!json)
        return false;
    Value& root = json->GetRoot();
    reserveCurveData(root["Meta"], root["Curves"], data);
    readCurves(root["Curves"], data);
    readEvents(root["UserData"], data);
    readMeta(root["Meta"], data, fades);
    Utils::MirellJson::Delete(json);
    return true;
}

} // namespace Pelora::Mirell::Framework
