/*
 * Fills a table of floats in the constructor, one row per frame and one column per parameter, and
 * play copies a row into the model. The loop nesting and the row offset in play both rely on that
 * layout, so they must change together.
 */
#include "parameter_animation.h"

#include <cmath>
#include <cstring>

namespace CoreBench {

using namespace Pelora::Mirell::Core;

constexpr double pi = 3.14159265358979323846;

ParameterAnimation::ParameterAnimation(mrlModel* model)
    : m_model(model)
    , m_parameterCount(std::size_t(mrlGetParameterCount(model)))
{
    const float* minima = mrlGetParameterMinimumValues(model);
    const float* maxima = mrlGetParameterMaximumValues(model);
    const double loop = 2 * pi / double(frameCount);
    for (std::size_t frame = 0; frame < frameCount; ++frame) {
        for (std::size_t p = 0; p < m_parameterCount; ++p) {
            // A parameter ranging from 0 to 1 has middle 0.5 and reach 0.45, so it swings between
            // 0.05 and 0.95.
            const double middle = (minima[p] + maxima[p]) / 2.0;
            const double reach = 0.9 * (maxima[p] - minima[p]) / 2.0; // keeps clear of the end keys
            const double cycles = double(1 + p % 3);                  // per loop, so the loop closes
            const double phase = 2.39996 * double(p);                 // the golden angle spreads the phases
            m_values.push_back(float(middle + reach * std::sin(loop * cycles * double(frame) + phase)));
        }
    }
}

void ParameterAnimation::play(std::size_t frame) const
{
    // Frame 240 wraps to row 0; with 50 parameters, frame 241 starts at element 50.
    std::memcpy(mrlGetParameterValues(m_model), &m_values[(frame % frameCount) * m_parameterCount],
                m_parameterCount * sizeof(float));
}

} // namespace CoreBench
