#pragma once

#include <chrono>
#include <deque>

#include "engine/reflect/Data.h"
#include "engine/runtime/Subsystem.h"

namespace Halcyra {

/// Times the frames, without their drawing. It must be the first subsystem in use, so that it sees each phase begin.
class FrameStats : public Vantel::Subsystem {
public:
    void Run(Vantel::Phase phase) override;

    /// The figures of the `stats` line. The times are those of the last ten minutes.
    Vantel::Data Report() const;

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point _started;
    Timer::duration _beforeDrawing{};
    std::deque<float> _milliseconds;
};

} // namespace Halcyra
