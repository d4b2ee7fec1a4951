/*
 * Measures each frame's logic in two stretches, from Background to Draw and from EndOfFrame to
 * Store, so that the drawing between them is left out. `Run` keeps one sum per frame, and `Report`
 * sorts a copy to read the percentiles from it.
 */
#include "host/FrameStats.h"

#include <algorithm>
#include <cmath>

#include "engine/routine/Routine.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Scenes.h"
#include "host/phone/PhoneSystem.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr std::size_t FramesKept = 10 * 60 * 60;
constexpr std::int64_t Megabyte = 1 << 20;

/// To the microsecond.
double Percentile(const std::vector<float>& sorted, std::size_t percent) {
    // `percent` must be below 100 to stay inside the list: of 200 frames, 99 picks index 198.
    return sorted.empty() ? 0 : std::round(sorted[sorted.size() * percent / 100] * 1000.0) / 1000;
}

} // namespace

void FrameStats::Run(Phase phase) {
    // Both stretches share `_started`, so `_beforeDrawing` has to be taken at Draw, before
    // EndOfFrame overwrites it.
    if (phase == Phase::Background || phase == Phase::EndOfFrame) _started = Timer::now();
    if (phase == Phase::Draw) _beforeDrawing = Timer::now() - _started;
    if (phase == Phase::Store) {
        const std::chrono::duration<float, std::milli> logic = _beforeDrawing + (Timer::now() - _started);
        _milliseconds.push_back(logic.count());
        if (_milliseconds.size() > FramesKept) _milliseconds.pop_front();
    }
}

Data FrameStats::Report() const {
    std::vector<float> sorted{_milliseconds.begin(), _milliseconds.end()};
    std::sort(sorted.begin(), sorted.end());

    Data report = Data::Map();
    report.Set("frames", Clock::Frame());
    report.Set("logic_ms_p50", Percentile(sorted, 50));
    report.Set("logic_ms_p99", Percentile(sorted, 99));
    report.Set("objects", Scenes::ObjectCount());
    report.Set("routines", RoutineCount());
    report.Set("rss_mb", ResidentBytes() / Megabyte);
    return report;
}

} // namespace Halcyra
