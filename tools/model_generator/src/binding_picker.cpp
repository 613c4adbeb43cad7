/*
 * Chooses the parameters that an object is bound to and gives each evenly spaced keys. The first
 * choice goes round the parameters in turn through the shared nextBoundParameter, so that enough
 * calls reach every one; further choices are random and distinct.
 */
#include "generation.h"

#include <algorithm>

namespace ModelGenerator {
namespace {

Moc3Writer::Axis axisOf(const Moc3Writer::Parameter& parameter, int keyCount)
{
    Moc3Writer::Axis axis{parameter.id, {}};
    // Needs at least two keys, as the divisor is keyCount - 1. Three keys from -30 to 30 fall on
    // -30, 0 and 30.
    for (int key = 0; key < keyCount; ++key)
        axis.keys.push_back(parameter.minimum
                            + (parameter.maximum - parameter.minimum) * float(key) / float(keyCount - 1));
    return axis;
}

} // namespace

Moc3Writer::BindingList pickBindings(Generation& generation, int axisCount)
{
    const int parameterCount = int(generation.model.parameters.size());
    std::vector<int> chosen = {generation.nextBoundParameter};
    generation.nextBoundParameter = (generation.nextBoundParameter + 1) % parameterCount;
    // Ends only if axisCount is no more than the number of parameters.
    while (int(chosen.size()) < axisCount) {
        const int candidate = generation.random.below(parameterCount);
        if (std::find(chosen.begin(), chosen.end(), candidate) == chosen.end())
            chosen.push_back(candidate);
    }

    Moc3Writer::BindingList bindings;
    for (int index : chosen)
        bindings.push_back(axisOf(generation.model.parameters[std::size_t(index)], generation.counts.keysPerParameter));
    return bindings;
}

} // namespace ModelGenerator
