#include "tap_sound.h"

#include <model_folder_kit/wav_file.h>

#include <cstdint>
#include <vector>

namespace TestModel {
namespace {

constexpr std::uint32_t sampleRate = 8000;
constexpr std::uint32_t sampleCount = sampleRate / 4; // a quarter of a second
constexpr std::uint32_t toneFrequency = 440;
constexpr int loudestSample = 8000;

} // namespace

QByteArray tapSoundWav()
{
    // A square wave fading out, in integers only so that every build writes the same bytes.
    std::vector<std::int16_t> samples;
    for (std::uint32_t i = 0; i < sampleCount; ++i) {
        const bool high = (i * toneFrequency * 2 / sampleRate) % 2 == 0;
        const int level = int(std::int64_t(loudestSample) * (sampleCount - i) / sampleCount);
        samples.push_back(std::int16_t(high ? level : -level));
    }
    return ModelFolderKit::wavFile(samples, sampleRate);
}

} // namespace TestModel
