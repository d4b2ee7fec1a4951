#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace Pelmar {

/// Calls `apply` at once and then every frame with the share of `seconds` that has passed, the last time with exactly
/// 1. Without any length it ends in the next frame.
Vantel::Routine Progressing(float seconds, std::function<void(float)> apply);

} // namespace Pelmar
