#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/HostCopy.h"

namespace Pelmar::Common {

/// Named stopwatches for profiling by hand. They count real time, and are for the main thread only.
template <class Copy>
class FunctionTimer {
public:
    /// A stopwatch that is already running keeps running.
    static void START_FUNCTION_TIMER(const std::string& name);
    static void STOP_FUNCTION_TIMER(const std::string& name);
    /// Logs the total and the average, in milliseconds.
    static void DISPLAY_FUNCTION_TIMER_AVERAGE(const std::string& name);
    static void RESET() { functionTimes.clear(); }

private:
    struct TimedFunction {
        std::uint32_t Count = 0;
        /// When it was started; empty while it is stopped.
        std::optional<std::chrono::steady_clock::time_point> SWatch;
        double TimeSum = 0;
    };

    static inline std::map<std::string, TimedFunction> functionTimes;
};

} // namespace Pelmar::Common

using FunctionTimer = Pelmar::Common::FunctionTimer<Pelmar::HostCopy>;
