/*
 * Packs 16-bit mono samples into a complete WAV file in memory, a 44-byte header followed by the
 * samples, with the numbers in little-endian order whatever the machine's own.
 */
#include "model_folder_kit/wav_file.h"

namespace ModelFolderKit {
namespace {

void appendLittleEndian(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

} // namespace

QByteArray wavFile(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate)
{
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataSize = std::uint32_t(samples.size()) * bytesPerSample;
    QByteArray wav("RIFF");
    // Counts the bytes after this field: three samples give 6 data bytes, so 42 is written in a
    // file of 50.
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
    // The unsigned cast keeps the bit pattern: -2 becomes 0xfffe, stored as fe ff.
    for (std::int16_t sample : samples)
        appendLittleEndian(wav, std::uint16_t(sample), 2);
    return wav;
}

} // namespace ModelFolderKit
