#pragma once

#include <cstdint>

/// The clocks of the run, in seconds. They stand still within a frame.
namespace engine::Time {

inline constexpr float kPhysicsStep = 0.02f;
/// Game time advances no more than this in a frame, so a slow machine slows the game and never jumps a trigger.
inline constexpr float kLongestFrame = 1.0f / 15;

/// Game time: scaled. Inside a physics step, that step's time and length.
float Now();
float Delta();
float UnscaledNow();
float UnscaledDelta();
/// The same two clocks at full precision, for waits that must stay exact in a long run.
double PreciseNow();
double PreciseUnscaledNow();
/// 0 before the first frame.
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

}  // namespace engine::Time
