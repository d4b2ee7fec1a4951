/*
 * Sleeps until a due time that is set anew from each frame's start, so a late frame is made longer
 * and no burst of short ones follows.
 */
#include "host/FramePacer.h"

#include <algorithm>
#include <thread>

namespace Halcyra {
namespace {

constexpr float LongestFrame = 0.1f;

} // namespace

float FramePacer::WaitForFrame() {
    using namespace std::chrono;
    const auto now = steady_clock::now();
    const auto start = std::max(now, _due);
    const float lateness = duration<float>(start - _due).count();

    std::this_thread::sleep_until(start);
    _due = start + duration_cast<steady_clock::duration>(duration<float>{FrameTime});
    // 20 ms late gives about 0.037 s.
    return std::min(FrameTime + lateness, LongestFrame);
}

} // namespace Halcyra
