#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace ModelFolderKit {

// The WAV file of a mono sound: 16-bit PCM samples at `sampleRate` per second.
QByteArray wavFile(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate);

} // namespace ModelFolderKit
