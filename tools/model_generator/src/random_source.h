#pragma once

#include <cstdint>

namespace ModelGenerator {

// A small seeded generator with its own arithmetic, so that a seed gives the same
// model with every standard library (the std distributions may differ from one library to another).
class RandomSource
{
public:
    explicit RandomSource(std::uint32_t seed);

    float uniform(float low, float high); // in [low, high)
    int below(int count);                 // in [0, count); count must be positive
    bool chance(float probability);

private:
    std::uint64_t next();

    std::uint64_t m_state;
};

} // namespace ModelGenerator
