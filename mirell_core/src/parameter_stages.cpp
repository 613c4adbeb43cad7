/*
 * Turns parameter values into the key combinations and weights used for blending, in three passes
 * over one Instance. Effective values are settled first, then the position of each binding between
 * its keys, then the offsets and weights of each binding list. Each pass reads the change flags
 * left by the one before it, so they must run in that order within an update. An unchanged
 * parameter costs almost nothing, except on the first update, when bindings and lists are worked
 * out regardless.
 */
#include "parameter_stages.h"

#include <cmath>
#include <limits>

namespace Pelora::Mirell::Core {
namespace {

// Measures the value in whole ranges from the minimum and keeps the remainder. With minimum 0 and
// range 10, 23 gives 3, and -3 gives 7 because floor rounds down to -1.
float wrappedValue(const ParameterState& state, float value)
{
    const float r = (value - state.minimum) / state.range;
    const double whole = std::floor(double(r));
    // A zero range, NaN or a value too far out to count its turns has no
    // meaningful position in the range: it stands at the minimum.
    if (!(whole >= double(std::numeric_limits<std::int32_t>::min())
          && whole <= double(std::numeric_limits<std::int32_t>::max())))
        return state.minimum;
    return (r - float(std::int32_t(whole))) * state.range + state.minimum;
}

float clampedValue(const ParameterState& state, float value)
{
    if (value > state.maximum)
        return state.maximum;
    if (value >= state.minimum)
        return value;
    return state.minimum; // below the range, or NaN
}

// A place among a binding's keys: fraction 0 means key index alone applies, otherwise the value
// lies between index and index + 1.
struct KeyPosition
{
    std::int32_t index;
    float fraction;
    std::int32_t outOfRange;
};

// Expects keys in ascending order. With keys 0, 10, 30 and a small tolerance, 15 gives index 1 and
// fraction 5 / 20 = 0.25. A nonzero fraction comes only with an index below the last key, so index
// + 1 exists.
KeyPosition findKeyPosition(const BindingState& binding, float e, float tolerance, float spacingLimit)
{
    const float* k = binding.keys;
    const std::int32_t n = binding.keyCount;
    if (n == 0)
        return {0, 0.0f, 0};
    if (n == 1)
        return {0, 0.0f, (k[0] - tolerance < e && e < k[0] + tolerance) ? 0 : 1};
    if (e < k[0] - tolerance)
        return {0, 0.0f, 1};
    if (e < k[0] + tolerance)
        return {0, 0.0f, 0};
    for (std::int32_t j = 1; j < n; ++j) {
        if (!(e < k[j] + tolerance))
            continue;
        if (e > k[j] - tolerance)
            return {j, 0.0f, 0};
        const float spacing = k[j] - k[j - 1];
        // Keys closer together than the limit are not interpolated, which keeps a tiny spacing out
        // of the division below.
        if (spacingLimit > spacing)
            return {j - 1, 0.0f, 0};
        return {j - 1, (e - k[j - 1]) / spacing, 0};
    }
    return {n - 1, 0.0f, 1};
}

} // namespace

void updateParameters(Instance& instance)
{
    ParameterState* states = instance.parameters.states;
    float* values = instance.parameters.values;
    for (int i = 0; i < instance.counts.parameters; ++i) {
        ParameterState& state = states[i];
        float effective;
        if (state.repeat) {
            effective = wrappedValue(state, values[i]);
        } else {
            effective = clampedValue(state, values[i]);
            // Clamping is written back to the values array; a repeating parameter keeps its raw
            // value there.
            values[i] = effective;
        }
        // Must be compared before the next line overwrites the previous effective value.
        state.changed = effective != state.effectiveValue;
        state.effectiveValue = effective;
    }
}

void updateBindings(Instance& instance)
{
    const bool first = instance.firstUpdate != 0;
    for (int p = 0; p < instance.counts.parameters; ++p) {
        const ParameterState& parameter = instance.parameters.states[p];
        BindingState* bindings = instance.bindings + parameter.bindingBegin;
        for (int b = 0; b < parameter.bindingCount; ++b) {
            BindingState& binding = bindings[b];
            if (!first && !parameter.changed) {
                // The position stays valid, but flags left from an earlier update would trigger
                // needless rebuilding.
                binding.indexChanged = 0;
                binding.fractionChanged = 0;
                continue;
            }
            const KeyPosition position =
                findKeyPosition(binding, parameter.effectiveValue, parameter.tolerance, parameter.spacingLimit);
            // While a binding was out of range its lists were skipped, so changes in their other
            // bindings may have gone unused. Both flags are forced on re-entry even if index and
            // fraction look the same.
            if (binding.outOfRange && !position.outOfRange) {
                binding.indexChanged = 1;
                binding.fractionChanged = 1;
            } else {
                binding.fractionChanged = position.fraction != binding.fraction;
                // Moving onto or off a key halves or doubles the list's combinations, so the
                // offsets change even when the index does not.
                const bool combinationCountChanged =
                    binding.fractionChanged && (binding.fraction == 0.0f || position.fraction == 0.0f);
                binding.indexChanged = position.index != binding.keyIndex || combinationCountChanged;
            }
            binding.keyIndex = position.index;
            binding.fraction = position.fraction;
            binding.outOfRange = position.outOfRange;
        }
    }
}

void updateBindingLists(Instance& instance)
{
    const bool first = instance.firstUpdate != 0;
    for (int l = 0; l < instance.counts.bindingLists; ++l) {
        BindingListState& list = instance.bindingLists[l];
        std::int32_t offsetsChanged = 0;
        std::int32_t weightsChanged = 0;
        std::int32_t fractional = 0;
        list.outOfRange = 0;
        for (int b = 0; b < list.bindingCount; ++b) {
            const BindingState& binding = instance.bindings[list.bindings[b]];
            if (binding.outOfRange) {
                list.outOfRange = 1;
                break;
            }
            offsetsChanged |= binding.indexChanged;
            weightsChanged |= binding.fractionChanged;
            fractional += binding.fraction != 0.0f;
        }
        // Offsets and weights keep their old contents here, so they are only meaningful while
        // outOfRange is 0.
        if (list.outOfRange) {
            list.offsetsChanged = 0;
            list.weightsChanged = 0;
            continue;
        }
        // Only bindings between two keys double the count: two such bindings out of three give 4
        // combinations.
        list.combinationCount = std::int32_t(1) << fractional;
        list.offsetsChanged = first ? 1 : offsetsChanged;
        list.weightsChanged = first ? 1 : weightsChanged;
        if (!list.offsetsChanged && !list.weightsChanged)
            continue;

        const std::int32_t count = list.combinationCount;
        for (std::int32_t q = 0; q < count; ++q) {
            list.offsets[q] = 0;
            list.weights[q] = 1.0f;
        }
        // Offsets number the key combinations with the first binding varying fastest. With 3 and 4
        // keys, the first binding at index 1, fraction 0.25 and the second on key 2, the offsets
        // are 1 + 3 * 2 = 7 and 8, with weights 0.75 and 0.25.
        std::int32_t stride = 1;
        std::int32_t bit = 1;
        for (int b = 0; b < list.bindingCount; ++b) {
            const BindingState& binding = instance.bindings[list.bindings[b]];
            const std::int32_t i = binding.keyIndex;
            const float f = binding.fraction;
            if (f == 0.0f) {
                for (std::int32_t q = 0; q < count; ++q)
                    list.offsets[q] += stride * i;
            } else {
                for (std::int32_t q = 0; q < count; ++q) {
                    const bool upper = (q & bit) != 0;
                    list.offsets[q] += stride * (upper ? i + 1 : i);
                    list.weights[q] *= upper ? f : 1.0f - f;
                }
                // The bit advances only for fractional bindings, so each of them owns one bit of q
                // and every lower/upper choice occurs once.
                bit <<= 1;
            }
            stride *= binding.keyCount;
        }
    }
}

} // namespace Pelora::Mirell::Core
