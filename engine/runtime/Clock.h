#pragma once

#include <cstdint>

/// The game's two clocks, in seconds. They stand still during a frame.
namespace Vantel::Clock {

inline constexpr float FixedStep = 0.02f;

/// Scaled. During a fixed step `FrameTime` is `FixedStep`.
double Now();
float FrameTime();

double UnscaledNow();
float UnscaledFrameTime();

/// The number of the running frame; 0 before the first.
std::int64_t Frame();

/// Takes effect in the next frame. A negative scale counts as 0.
void SetScale(float scale);
float Scale();

} // namespace Vantel::Clock
