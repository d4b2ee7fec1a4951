#pragma once

#include <chrono>

namespace Halcyra {

/// Holds a loop to the phone's 60 frames a second, whatever the display's own rate.
class FramePacer {
public:
    static constexpr float FrameTime = 1.0f / 60;

    /// Sleeps until the next frame is due. Gives the seconds that it should cover: more than `FrameTime`, within
    /// bounds, when the machine has fallen behind.
    float WaitForFrame();

private:
    std::chrono::steady_clock::time_point _due = std::chrono::steady_clock::now();
};

} // namespace Halcyra
