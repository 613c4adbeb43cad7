#include "tap_sound.h"

#include <cstdint>

namespace TestModel {
namespace {

constexpr std::uint32_t sampleRate = 8000;
constexpr std::uint32_t sampleCount = sampleRate / 4; // a quarter of a second
constexpr std::uint32_t toneFrequency = 440;
constexpr int loudestSample = 8000;

void appendLittleEndian(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

} // namespace

QByteArray tapSoundWav()
{
    constexpr std::uint32_t bytesPerSample = 2;
    constexpr std::uint32_t dataSize = sampleCount * bytesPerSample;
    QByteArray wav("RIFF");
    appendLittleEndian(wav, 36 + dataSize, 4);
    wav.append("WAVEfmt ");
    appendLittleEndian(wav, 16, 4); // format block size
    appendLittleEndian(wav, 1, 2);  // PCM
    appendLittleEndian(wav, 1, 2);  // mono
    appendLittleEndian(wav, sampleRate, 4);
    appendLittleEndian(wav, sampleRate * bytesPerSample, 4);
    appendLittleEndian(wav, bytesPerSample, 2);
    appendLittleEndian(wav, 8 * bytesPerSample, 2);
    wav.append("data");
    appendLittleEndian(wav, dataSize, 4);
    // A square wave fading out, in integers only so that every build writes the same bytes.
    for (std::uint32_t i = 0; i < sampleCount; ++i) {
        const bool high = (i * toneFrequency * 2 / sampleRate) % 2 == 0;
        const int level = int(std::int64_t(loudestSample) * (sampleCount - i) / sampleCount);
        appendLittleEndian(wav, std::uint32_t(std::int16_t(high ? level : -level)) & 0xffff, 2);
    }
    return wav;
}

} // namespace TestModel
