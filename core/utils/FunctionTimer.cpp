#include "core/utils/FunctionTimer.h"

#include <cmath>

#include "core/twins/VenturisCopy.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

std::string AtMostTwoDecimals(double value) {
    return std::isnan(value) ? "NaN" : fmt::format("{}", std::round(value * 100) / 100);
}

} // namespace

template <class Copy>
void FunctionTimer<Copy>::START_FUNCTION_TIMER(const std::string& name) {
    TimedFunction& timed = functionTimes[name];
    if (!timed.SWatch) timed.SWatch = std::chrono::steady_clock::now();
}

template <class Copy>
void FunctionTimer<Copy>::STOP_FUNCTION_TIMER(const std::string& name) {
    const auto now = std::chrono::steady_clock::now();
    if (!functionTimes.contains(name)) {
        Log::Error("FunctionTimer::StopFunctionTimer() -- Cannot stop timing [{}], did you forget to start it?", name);
        return;
    }
    TimedFunction& timed = functionTimes.at(name);
    timed.TimeSum += std::chrono::duration<double, std::milli>(now - timed.SWatch.value_or(now)).count();
    timed.Count += 1;
    timed.SWatch.reset();
}

template <class Copy>
void FunctionTimer<Copy>::DISPLAY_FUNCTION_TIMER_AVERAGE(const std::string& name) {
    if (!functionTimes.contains(name)) {
        Log::Error("FunctionTimer::DisplayFunctionTimeAvg() -- Unknown function Name! [{}]", name);
        return;
    }
    const TimedFunction& timed = functionTimes.at(name);
    const double average = timed.Count > 0 ? timed.TimeSum / timed.Count : NAN;
    Log::Info("[{}] {}() - Average Time = {}ms Over {} iterations.", AtMostTwoDecimals(average * timed.Count), name,
              AtMostTwoDecimals(average), timed.Count);
}

template class FunctionTimer<HostCopy>;
template class FunctionTimer<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
