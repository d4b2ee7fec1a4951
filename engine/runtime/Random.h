#pragma once

/// The engine's seeded generator: the same seed gives the same draws on every machine. Main thread only.
namespace Vantel::Random {

/// From 0 up to 1.
float Value();

/// Between the bounds, whichever is the larger.
float Range(float from, float to);

/// From `from` up to, but without, `to`; `from` when they are equal.
int Range(int from, int to);

} // namespace Vantel::Random
