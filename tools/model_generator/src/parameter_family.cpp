#include "generation.h"

#include <string>

namespace ModelGenerator {
namespace {

// The ranges rigs commonly use: head and body angles in degrees, signed sways, and
// openings from closed to open.
struct ParameterKind
{
    const char* name;
    float minimum;
    float maximum;
    float defaultValue;
};

constexpr ParameterKind kinds[] = {
    {"Angle", -30.0f, 30.0f, 0.0f},
    {"Sway", -1.0f, 1.0f, 0.0f},
    {"Open", 0.0f, 1.0f, 1.0f},
};

} // namespace

void addParameters(Generation& generation)
{
    constexpr int kindCount = int(sizeof kinds / sizeof kinds[0]);
    for (int index = 0; index < generation.counts.parameters; ++index) {
        const ParameterKind& kind = kinds[index % kindCount];
        Moc3Writer::Parameter parameter;
        parameter.id = kind.name + std::to_string(index);
        parameter.minimum = kind.minimum;
        parameter.maximum = kind.maximum;
        parameter.defaultValue = kind.defaultValue;
        generation.model.parameters.push_back(parameter);
    }
}

} // namespace ModelGenerator
