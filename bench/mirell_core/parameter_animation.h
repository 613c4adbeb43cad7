#pragma once

#include <mirell_core/mirell_core.h>

#include <cstddef>
#include <vector>

namespace CoreBench {

// Parameter values for a loop of frames in which every parameter changes on every
// frame: each sweeps most of its range as a sine with its own speed and phase. The
// values are worked out beforehand, so that playing a frame is one small copy.
class ParameterAnimation
{
public:
    static constexpr std::size_t frameCount = 240;

    explicit ParameterAnimation(Pelora::Mirell::Core::mrlModel* model);

    // Writes frame `frame` (taken round the loop) into the model's parameter values.
    void play(std::size_t frame) const;

private:
    Pelora::Mirell::Core::mrlModel* m_model;
    std::size_t m_parameterCount;
    std::vector<float> m_values; // frame by frame, one value per parameter
};

} // namespace CoreBench
