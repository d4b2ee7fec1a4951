#pragma once

namespace Vantel {

/// Smooth noise from 0 to 1, with about one hill to a unit. It is 0.5 wherever both coordinates are whole, and the
/// same in every run.
float GradientNoise(float x, float y);

} // namespace Vantel
