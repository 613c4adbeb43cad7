#pragma once

// Reads a motion3.json file into MotionData. The arrays are sized from what the
// file's Curves and UserData really hold, whatever Meta's counts claim; a curve
// or event that cannot be used is dropped with one warning and the rest is kept.

#include "mirell_framework/motion/mirell_motion_data.h"

#include <cstddef>

namespace Pelora::Mirell::Framework {

class MirellMotionJson
{
public:
    struct Fades
    {
        float FadeInSeconds = 1.0f;
        float FadeOutSeconds = 1.0f;
    };

    // Fills `data` (which must be empty) and `fades`. False, after one warning,
    // when the buffer does not parse or its top level is not an object.
    static bool Read(const char* buffer, std::size_t size, MotionData& data, Fades& fades);

    MirellMotionJson() = delete;
};

} // namespace Pelora::Mirell::Framework
