#include "random_source.h"

namespace ModelGenerator {

RandomSource::RandomSource(std::uint32_t seed)
    : m_state(seed)
{
}

// SplitMix64: one addition and a mixing function per draw.
std::uint64_t RandomSource::next()
{
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

float RandomSource::uniform(float low, float high)
{
    const float unit = float(next() >> 40) * 0x1p-24f; // 24 bits: exact in a float, below 1
    return low + (high - low) * unit;
}

int RandomSource::below(int count)
{
    return int((next() >> 32) % std::uint64_t(count));
}

bool RandomSource::chance(float probability)
{
    return uniform(0.0f, 1.0f) < probability;
}

} // namespace ModelGenerator
