/*
 * Converts seconds and text to `DateTime`, and `DateTime` to time since the epoch. The three epoch
 * functions share one subtraction of ticks, so a time before 1970 comes out negative.
 */
#include "core/utils/extensions/Times.h"

#include <cmath>

#include "engine/runtime/Log.h"

namespace Pelmar::Extensions {

DateTime ToDuration(double seconds) {
    constexpr std::int64_t MaxMilliseconds = DateTime::MaxTicks / DateTime::TicksPerMillisecond;
    const double milliseconds = std::round(seconds * 1000);
    // Negated so that NaN, which fails both comparisons, is refused too. The upper limit keeps the
    // multiplication below from overflowing. As rounding comes first, -0.0004 counts as zero and
    // passes.
    if (!(milliseconds >= 0 && milliseconds <= MaxMilliseconds)) {
        throw std::invalid_argument(fmt::format("[{}] seconds is not a valid duration", seconds));
    }
    return {static_cast<std::int64_t>(milliseconds) * DateTime::TicksPerMillisecond};
}

bool IsInTheFuture(DateTime time) {
    return DateTime::Now() < time;
}

double EpochTimestamp(DateTime time) {
    return static_cast<double>(EpochTimestampTicks(time)) / DateTime::TicksPerSecond;
}

double EpochTimestampMilliseconds(DateTime time) {
    return static_cast<double>(EpochTimestampTicks(time)) / DateTime::TicksPerMillisecond;
}

std::int64_t EpochTimestampTicks(DateTime time) {
    return time.Ticks - DateTime::EpochTicks;
}

DateTime ToDateTime(std::string_view text) {
    if (text.empty()) return {};
    // Other kinds of exception still reach the caller.
    try {
        return DateTime::Parse(text);
    } catch (const std::invalid_argument& error) {
        Vantel::Log::Warning("[{}] {}", text, error.what());
        return {};
    }
}

} // namespace Pelmar::Extensions
