#pragma once

// The fixed numbers of the simulation.

namespace Pelora::Mirell::Framework::Physics {

constexpr float maximumWeight = 100.0f;           // weights in the file are percentages
constexpr float movementThresholdFactor = 0.001f; // of the position normalization maximum
constexpr float airResistance = 5.0f;             // divides the turn of the gravity direction
constexpr float delayFactor = 30.0f;              // frames per second the delays are tuned for
constexpr float pi = 3.1415927f;
constexpr float twoPi = 6.2831855f;

} // namespace Pelora::Mirell::Framework::Physics
