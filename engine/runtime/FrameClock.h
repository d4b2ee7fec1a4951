#pragma once

#include <cstdint>

#include "engine/runtime/Subsystem.h"

namespace Vantel {

/// The state behind `Clock`. Only the engine moves it.
struct FrameClock final : Subsystem {
    void Advance(float seconds);

    /// Begins the next fixed step that is due, if there is one.
    bool TakeFixedStep();

    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    float frameTime = 0;
    float unscaledFrameTime = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inFixedStep = false;
};

} // namespace Vantel
