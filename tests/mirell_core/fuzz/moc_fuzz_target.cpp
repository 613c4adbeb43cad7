// Feeds arbitrary bytes through revival, initialisation and several updates with
// arbitrary parameter values and part opacities. Built as a libFuzzer target and,
// without the fuzzer, into the test that replays the kept corpus.

#include "mirell_core/aligned_memory.h"
#include "mirell_core/mirell_core.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using namespace Pelora::Mirell::Core;

namespace {

// Instances this large are not worth building for one input.
constexpr unsigned int largestFuzzedInstance = 1u << 20;

// Owns one aligned allocation and frees it at the end of the scope, which covers the early returns
// of the target. Copying is off because two owners would free the same memory.
struct AlignedBlock
{
    explicit AlignedBlock(std::size_t size, std::size_t alignment)
        : data(static_cast<std::uint8_t*>(allocateAligned(size, alignment)))
    {
    }
    ~AlignedBlock() { freeAligned(data); }
    AlignedBlock(const AlignedBlock&) = delete;
    AlignedBlock& operator=(const AlignedBlock&) = delete;

    std::uint8_t* data;
};

// A small deterministic source of values, seeded from the input.
class ValueSource
{
public:
    // A state of zero would stay zero through every shift and xor, so the lowest bit is set.
    explicit ValueSource(std::uint64_t seed)
        : m_state(seed | 1)
    {
    }

    // One xorshift step; the low 16 bits of the new state are left out of the result.
    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return std::uint32_t(m_state >> 16);
    }

    // Mostly values inside [low, high], sometimes the awkward ones.
    float value(float low, float high)
    {
        switch (next() % 8) {
        case 0: return std::numeric_limits<float>::quiet_NaN();
        case 1: return (next() & 1) ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        case 2: return (next() & 1) ? 1e30f : -1e30f;
        case 3: return low;
        case 4: return high;
        // The remainders 5 to 7 end here, three in eight. The inner remainder runs from 0 to
        // 10000, so both ends can occur and 5000 gives the middle.
        default: return low + (high - low) * float(next() % 10001) / 10000.0f;
        }
    }

private:
    std::uint64_t m_state;
};

void silentSink(const char*) { }

} // namespace

// Returns 0 on each path, since input that is refused is an ordinary outcome; the corpus replay
// expects 0 as well.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > (64u << 20))
        return 0;
    mrlSetLogSink(silentSink);
    // Rounds up to a multiple of the alignment: if that were 64, 100 bytes would take 128.
    const std::size_t mocSize = (size + mrlMocAlignment - 1) / mrlMocAlignment * mrlMocAlignment;
    // Revival works in place and needs aligned memory, while the input is read-only, so it gets a
    // copy.
    AlignedBlock moc(mocSize, mrlMocAlignment);
    std::memcpy(moc.data, data, size);
    // Zeroes the padding, so that a run depends on the input alone and can be repeated.
    std::memset(moc.data + size, 0, mocSize - size);

    const mrlMoc* revived = mrlReviveMocInPlace(moc.data, unsigned(mocSize));
    if (!revived)
        return 0;
    const unsigned int modelSize = mrlGetSizeofModel(revived);
    if (modelSize == 0 || modelSize > largestFuzzedInstance)
        return 0;
    // Declared after moc and therefore freed before it, so the model never outlives the data it
    // was made from.
    AlignedBlock block(modelSize, mrlModelAlignment);
    mrlModel* model = mrlInitializeModelInPlace(revived, block.data, modelSize);
    if (!model)
        return 0;

    std::uint64_t seed = size;
    // Mixes in up to 64 bytes from the end of the input. The same input always gives the same
    // values, which replaying the corpus relies on.
    for (std::size_t i = 0; i < size && i < 64; ++i)
        seed = seed * 131 + data[size - 1 - i];
    ValueSource values(seed);
    const int parameterCount = mrlGetParameterCount(model);
    const int partCount = mrlGetPartCount(model);
    float* parameters = mrlGetParameterValues(model);
    float* partOpacities = mrlGetPartOpacities(model);
    const float* minima = mrlGetParameterMinimumValues(model);
    const float* maxima = mrlGetParameterMaximumValues(model);
    for (int update = 0; update < 4; ++update) {
        for (int p = 0; p < parameterCount; ++p) {
            // About one parameter in three keeps its value from the previous update, so changed
            // and unchanged ones are mixed.
            if (values.next() % 3 != 0)
                parameters[p] = values.value(minima[p] - 1.0f, maxima[p] + 1.0f);
        }
        // The range reaches half a unit past 0 and 1 on both sides.
        for (int p = 0; p < partCount; ++p)
            partOpacities[p] = values.value(-0.5f, 1.5f);
        mrlUpdateModel(model);
    }

    // Read every output the renderer reads, so stray pointers show up here.
    const int drawableCount = mrlGetDrawableCount(model);
    const int* vertexCounts = mrlGetDrawableVertexCounts(model);
    const mrlXY** positions = mrlGetDrawableVertexPositions(model);
    const mrlXY** uvs = mrlGetDrawableVertexUvs(model);
    const int* indexCounts = mrlGetDrawableIndexCounts(model);
    const unsigned short** indices = mrlGetDrawableIndices(model);
    const int* maskCounts = mrlGetDrawableMaskCounts(model);
    const int** masks = mrlGetDrawableMasks(model);
    const char** ids = mrlGetDrawableIds(model);
    // Being volatile, it keeps the compiler from removing the reads below as unused.
    volatile float sink = 0.0f;
    for (int d = 0; d < drawableCount; ++d) {
        for (int v = 0; v < vertexCounts[d]; ++v)
            sink = sink + positions[d][v].X + uvs[d][v].Y;
        for (int i = 0; i < indexCounts[d]; ++i)
            sink = sink + positions[d][indices[d][i]].Y;
        // A mask entry is the number of another drawable, so it is used as an index here.
        for (int m = 0; m < maskCounts[d]; ++m)
            sink = sink + float(vertexCounts[masks[d][m]]);
        sink = sink + float(std::strlen(ids[d]));
    }
    return 0;
}
