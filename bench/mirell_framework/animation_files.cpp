/*
 * Builds motion, expression, physics and pose files as JSON text in string streams. The motion
 * writers put their curves into a separate stream first, because the Meta block that precedes them
 * needs the segment and point totals counted on the way. The output depends on the arguments
 * alone, with no random source, so equal arguments give equal text.
 */
#include "animation_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace AnimationBench {
namespace {

// Wraps the index round the list, so ids repeat once it passes the end. The list must not be
// empty, since its size is the divisor, and the index must not be negative.
const std::string& pick(const std::vector<std::string>& ids, int index)
{
    return ids[std::size_t(index) % ids.size()];
}

// Segments of one curve over [0, duration]: linear, bezier and stepped in turn.
void writeSegments(std::ostringstream& out, float duration, int seed, int& segments, int& points)
{
    // Six pieces run twice through the three kinds, so each curve adds 6 segments and 11 points:
    // the first point, then 1, 3 and 1 twice over. The counters are added to, not reset, so they
    // total over all curves.
    const int pieces = 6;
    const float step = duration / float(pieces);
    float value = float(seed % 7) - 3.0f;
    out << "[0," << value;
    points += 1;
    for (int piece = 0; piece < pieces; ++piece) {
        const float start = step * float(piece);
        const float end = start + step;
        // For seeds from 0 up the remainder is 0 to 10, which gives values from -5 to 5; seed 0
        // gives -5 and then 2.
        const float next = float((seed * 13 + piece * 7) % 11) - 5.0f;
        switch (piece % 3) {
        case 0:
            out << ",0," << end << "," << next;
            points += 1;
            break;
        case 1:
            // The control points lie at thirds of the piece, the first at the old value and the
            // second at the new one, so the curve leaves and arrives flat.
            out << ",1," << start + step / 3 << "," << value << "," << start + 2 * step / 3 << "," << next << "," << end
                << "," << next;
            points += 3;
            break;
        default:
            out << ",2," << end << "," << next;
            points += 1;
            break;
        }
        value = next;
        ++segments;
    }
    out << "]";
}

// A number as an exporter writes it: three decimals at most, no trailing zeros.
double rounded(double value)
{
    // A key time of 1/30 becomes 0.033.
    return std::round(value * 1000.0) / 1000.0;
}

// The Segments of one baked curve: a wave of `keyCount` keys 1/30 s apart, its
// values rounded to three decimals or to `wholeValues`.
void writeBakedSegments(std::ostringstream& out, int curve, int keyCount, bool wholeValues, int& segments, int& points)
{
    const double frame = 1.0 / 30.0;
    const double amplitude = 10.0 + double(curve % 20);
    // Amplitude runs from 10 to 29 and angular speed from 1 to 5 with the curve number, which also
    // shifts the phase, so neighbouring curves differ.
    const auto valueAt = [&](double time) {
        const double value = amplitude * std::sin(time * (1.0 + curve % 5) + curve);
        return wholeValues ? std::round(value) : rounded(value);
    };
    out << "[0, " << valueAt(0.0);
    ++points;
    // Key 0 is the opening point, so keyCount keys make keyCount - 1 segments. With 31 keys, 10,
    // 20 and 30 end bezier segments and 25 a stepped one, giving 30 segments and 37 points. Key 50
    // is bezier, as the test for tens comes first.
    for (int key = 1; key < keyCount; ++key) {
        const double start = frame * double(key - 1);
        const double end = frame * double(key);
        if (key % 10 == 0) {
            out << ", 1, " << rounded(start + frame / 3) << ", " << valueAt(start) << ", "
                << rounded(start + 2 * frame / 3) << ", " << valueAt(end) << ", " << rounded(end) << ", "
                << valueAt(end);
            points += 3;
        } else {
            out << (key % 25 == 0 ? ", 2, " : ", 0, ") << rounded(end) << ", " << valueAt(end);
            ++points;
        }
        ++segments;
    }
    out << "]";
}

} // namespace

std::string bakedMotionFile(int curveCount, int keyCount, bool minified)
{
    std::ostringstream curves;
    int segments = 0;
    int points = 0;
    for (int c = 0; c < curveCount; ++c) {
        curves << (c ? ",\n" : "") << "\t\t{\n\t\t\t\"Target\": \"Parameter\",\n\t\t\t\"Id\": \"ParamBaked" << c
               << "\",\n\t\t\t\"Segments\": ";
        // Here minified only makes the values whole; times keep three decimals, since keys 1/30 s
        // apart would otherwise collapse onto the same second.
        writeBakedSegments(curves, c, keyCount, minified, segments, points);
        curves << "\n\t\t}";
    }
    std::ostringstream file;
    // The duration is the time of the last key, so 31 keys last 1 second.
    file << "{\n\t\"Version\": 3,\n\t\"Meta\": {\n\t\t\"Duration\": " << rounded(double(keyCount - 1) / 30.0)
         << ",\n\t\t\"Fps\": 30.0,\n\t\t\"Loop\": true,\n\t\t\"CurveCount\": " << curveCount
         << ",\n\t\t\"TotalSegmentCount\": " << segments << ",\n\t\t\"TotalPointCount\": " << points
         << ",\n\t\t\"UserDataCount\": 0\n\t},\n\t\"Curves\": [\n"
         << curves.str() << "\n\t]\n}\n";
    std::string text = file.str();
    if (minified) // no text of the file holds white space
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return std::isspace(c); }), text.end());
    return text;
}

std::string motionFile(const ModelIds& ids, int curveCount, float duration, int seed)
{
    std::ostringstream curves;
    int segments = 0;
    int points = 0;
    for (int c = 0; c < curveCount; ++c) {
        // The seed shifts which parameters are driven: with 60 curves, seed 0 takes ids 0 to 59
        // and seed 1 takes 1 to 60, wrapping on a shorter list. Motions of nearby seeds therefore
        // mostly share parameters.
        curves << (c ? "," : "") << "{\"Target\":\"Parameter\",\"Id\":\"" << pick(ids.parameters, c + seed)
               << "\",\"Segments\":";
        writeSegments(curves, duration, seed * 31 + c, segments, points);
        curves << "}";
    }
    std::ostringstream file;
    file << "{\"Version\":3,\"Meta\":{\"Duration\":" << duration
         << ",\"Fps\":30,\"Loop\":true,\"CurveCount\":" << curveCount << ",\"TotalSegmentCount\":" << segments
         << ",\"TotalPointCount\":" << points
         << ",\"UserDataCount\":0,\"FadeInTime\":0.5,\"FadeOutTime\":0.5},\"Curves\":[" << curves.str() << "]}";
    return file.str();
}

std::string expressionFile(const ModelIds& ids)
{
    std::ostringstream file;
    file << "{\"FadeInTime\":0.5,\"FadeOutTime\":0.5,\"Parameters\":[";
    const char* blends[] = {"Add", "Multiply", "Overwrite"};
    // Takes every third id, 0 to 24. Values cycle through four steps and blends through three, so
    // no pair of value and blend repeats within the nine entries.
    for (int i = 0; i < 9; ++i)
        file << (i ? "," : "") << "{\"Id\":\"" << pick(ids.parameters, i * 3) << "\",\"Value\":" << 0.25f * float(i % 4)
             << ",\"Blend\":\"" << blends[i % 3] << "\"}";
    file << "]}";
    return file.str();
}

std::string physicsFile(const ModelIds& ids, int settingCount, int particleCount)
{
    std::ostringstream settings;
    for (int s = 0; s < settingCount; ++s) {
        // Setting s reads ids s and s + 1 and writes s + 20. With 10 settings the inputs are 0 to
        // 10 and the outputs 20 to 29, so no setting drives another's input while the list holds
        // at least 30 ids.
        settings << (s ? "," : "") << "{\"Input\":[{\"Source\":{\"Target\":\"Parameter\",\"Id\":\""
                 << pick(ids.parameters, s) << "\"},\"Weight\":60,\"Type\":\"X\",\"Reflect\":false},"
                 << "{\"Source\":{\"Target\":\"Parameter\",\"Id\":\"" << pick(ids.parameters, s + 1)
                 << "\"},\"Weight\":40,\"Type\":\"Angle\",\"Reflect\":false}],"
                 << "\"Output\":[{\"Destination\":{\"Target\":\"Parameter\",\"Id\":\"" << pick(ids.parameters, s + 20)
                 << "\"},\"VertexIndex\":" << particleCount - 1
                 << ",\"Scale\":1.5,\"Weight\":100,\"Type\":\"Angle\",\"Reflect\":false}],\"Vertices\":[";
        // Particles hang 3 units apart from a first one at the origin with radius 0; four of them
        // sit at Y 0, 3, 6 and 9. The output above names the last, index 3, so particleCount must
        // be at least 1.
        for (int p = 0; p < particleCount; ++p)
            settings << (p ? "," : "") << "{\"Position\":{\"X\":0,\"Y\":" << 3 * p
                     << "},\"Mobility\":0.95,\"Delay\":0.9,\"Acceleration\":1.5,\"Radius\":" << (p ? 3 : 0) << "}";
        settings << "],\"Normalization\":{\"Position\":{\"Minimum\":-10,\"Default\":0,\"Maximum\":10},"
                 << "\"Angle\":{\"Minimum\":-10,\"Default\":0,\"Maximum\":10}}}";
    }
    std::ostringstream file;
    // These totals follow from the fixed shape of a setting and must change with it: 10 settings
    // of 4 particles give 20 inputs, 10 outputs and 40 vertices.
    file << "{\"Version\":3,\"Meta\":{\"PhysicsSettingCount\":" << settingCount
         << ",\"TotalInputCount\":" << 2 * settingCount << ",\"TotalOutputCount\":" << settingCount
         << ",\"VertexCount\":" << settingCount * particleCount
         << ",\"EffectiveForces\":{\"Gravity\":{\"X\":0,\"Y\":-1},\"Wind\":{\"X\":0,\"Y\":0}}},"
         << "\"PhysicsSettings\":[" << settings.str() << "]}";
    return file.str();
}

std::string poseFile(const ModelIds& ids, int groupCount)
{
    std::ostringstream file;
    file << "{\"FadeInTime\":0.5,\"Groups\":[";
    // Group g takes parts 2g and 2g + 1, so 3 groups need six parts before ids start to repeat.
    for (int g = 0; g < groupCount; ++g)
        file << (g ? "," : "") << "[{\"Id\":\"" << pick(ids.parts, 2 * g) << "\",\"Link\":[]},{\"Id\":\""
             << pick(ids.parts, 2 * g + 1) << "\",\"Link\":[]}]";
    file << "]}";
    return file.str();
}

} // namespace AnimationBench
