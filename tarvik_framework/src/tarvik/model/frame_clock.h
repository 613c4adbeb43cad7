#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Pelora::Tarvik::Framework {

// Time in 100-nanosecond ticks; the model's update measures frames with it.
using FrameClock = std::function<std::int64_t()>;

inline std::int64_t systemClockTicks()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// How often a shown model is updated: the period of the scene's and of a stand-alone
// QML model's frame timer.
constexpr int frameIntervalMs = 32;

} // namespace Pelora::Tarvik::Framework
