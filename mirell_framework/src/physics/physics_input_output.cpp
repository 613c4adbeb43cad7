/*
 * Holds the conversions between parameter values and the strand simulation. Two tables link a type
 * text to its enum value and its functions; assignInputType and assignOutputType search them once
 * while the file is read and store the function pointers in the entry. Evaluation then calls
 * through those pointers without testing the type again. Functions of one role share a signature,
 * so they take parameters that some of them ignore.
 */
#include "physics_input_output.h"

#include "physics_math.h"

#include <algorithm>
#include <cmath>

namespace Pelora::Mirell::Framework::Physics {
namespace {

// The axis is a template argument, so X and Y share one body and each instance still fits the
// plain function pointer in the table.
template <float MirellVector2::*axis>
void addTranslation(MirellVector2& translation, float&, float value, float parameterMinimum, float parameterMaximum,
                    float, const MirellPhysicsNormalization& position, const MirellPhysicsNormalization&, bool reflect,
                    float weight)
{
    translation.*axis +=
        normalizedParameterValue(value, parameterMinimum, parameterMaximum, position, reflect) * weight;
}

void addAngle(MirellVector2&, float& angle, float value, float parameterMinimum, float parameterMaximum, float,
              const MirellPhysicsNormalization&, const MirellPhysicsNormalization& angleNormalization, bool reflect,
              float weight)
{
    angle += normalizedParameterValue(value, parameterMinimum, parameterMaximum, angleNormalization, reflect) * weight;
}

template <float MirellVector2::*axis>
float translationValue(MirellVector2 translation, const MirellPhysicsParticle*, int, bool reflect, MirellVector2)
{
    return reflect ? -(translation.*axis) : translation.*axis;
}

// The bend at particle `vertexIndex`: the angle from the segment before it (or, for
// the first segment, from the direction opposite to gravity) to its own segment.
float angleValue(MirellVector2 translation, const MirellPhysicsParticle* strand, int vertexIndex, bool reflect,
                 MirellVector2 gravity)
{
    // Needs vertexIndex to be at least 1, which applyOutputs checks first. At 1 there is no
    // earlier segment, and reading one would index strand[-1].
    const MirellVector2 parent =
        vertexIndex >= 2 ? strand[vertexIndex - 1].Position - strand[vertexIndex - 2].Position : -gravity;
    const float radians = directionToRadians(parent, translation);
    return reflect ? -radians : radians;
}

template <float MirellVector2::*axis>
float translationScale(MirellVector2 scale, float)
{
    return scale.*axis;
}

float angleScale(MirellVector2, float scale)
{
    return scale;
}

struct InputKind
{
    const char* text;
    MirellPhysicsSource type;
    MirellPhysicsInputFunction addContribution;
};

struct OutputKind
{
    const char* text;
    MirellPhysicsSource type;
    MirellPhysicsOutputValueFunction value;
    MirellPhysicsOutputScaleFunction scale;
};

// A new input kind needs just a row here, with a function of the same signature; outputs work the
// same way in the table below.
const InputKind inputKinds[] = {
    {"X", MirellPhysicsSource_X, addTranslation<&MirellVector2::X>},
    {"Y", MirellPhysicsSource_Y, addTranslation<&MirellVector2::Y>},
    {"Angle", MirellPhysicsSource_Angle, addAngle},
};

const OutputKind outputKinds[] = {
    {"X", MirellPhysicsSource_X, translationValue<&MirellVector2::X>, translationScale<&MirellVector2::X>},
    {"Y", MirellPhysicsSource_Y, translationValue<&MirellVector2::Y>, translationScale<&MirellVector2::Y>},
    {"Angle", MirellPhysicsSource_Angle, angleValue, angleScale},
};

} // namespace

float normalizedParameterValue(float value, float parameterMinimum, float parameterMaximum,
                               const MirellPhysicsNormalization& normalization, bool reflect)
{
    const float high = std::max(parameterMinimum, parameterMaximum);
    const float low = std::min(parameterMinimum, parameterMaximum);
    if (value < low)
        value = low;
    if (value > high)
        value = high;

    const float middle = std::min(high, low) + std::fabs(std::max(low, high) - std::min(high, low)) * 0.5f;
    // Sorted, so a file that gives the two ends in reverse order yields the same mapping.
    const float normalizedLow = std::min(normalization.Minimum, normalization.Maximum);
    const float normalizedHigh = std::max(normalization.Minimum, normalization.Maximum);
    const float offset = value - middle;

    // Stays the default when the value is exactly in the middle, which includes a parameter whose
    // minimum equals its maximum. A NaN value also ends here, as both comparisons fail.
    float result = normalization.Default;
    // The two halves are scaled separately, because the default need not lie midway. For a range
    // of 0 to 10 and a normalization of -10 to 10 with default 2, the value 7.5 has offset 2.5 and
    // gives (10 - 2) / 5 * 2.5 + 2 = 6.
    if (offset > 0.0f) {
        const float halfRange = high - middle;
        result = halfRange == 0.0f
                     ? 0.0f
                     : (normalizedHigh - normalization.Default) / halfRange * offset + normalization.Default;
    } else if (offset < 0.0f) {
        // Negative here, like the offset, so their quotient is positive. In the same example the
        // value 0 gives (-10 - 2) / -5 * -5 + 2 = -10, the low end.
        const float halfRange = low - middle;
        result = halfRange == 0.0f
                     ? 0.0f
                     : (normalizedLow - normalization.Default) / halfRange * offset + normalization.Default;
    }
    return reflect ? result : -result;
}

bool assignInputType(Utils::Value& typeText, MirellPhysicsInput& input)
{
    // The entry is written only after a match, so an unknown text leaves it untouched and the
    // reader can report and drop it.
    for (const InputKind& kind : inputKinds) {
        if (typeText.Equals(kind.text)) {
            input.Type = static_cast<std::int16_t>(kind.type);
            input.GetNormalizedParameterValue = kind.addContribution;
            return true;
        }
    }
    return false;
}

bool assignOutputType(Utils::Value& typeText, MirellPhysicsOutput& output)
{
    for (const OutputKind& kind : outputKinds) {
        if (typeText.Equals(kind.text)) {
            output.Type = kind.type;
            // Value and scale functions are set together from one row, since applyOutputs
            // multiplies their results.
            output.GetValue = kind.value;
            output.GetScale = kind.scale;
            return true;
        }
    }
    return false;
}

} // namespace Pelora::Mirell::Framework::Physics
