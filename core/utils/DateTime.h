#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Pelmar {

/// A date and time of day with no time zone, counted in ticks of 100 ns from 0001-01-01 00:00, the zero date-time.
struct DateTime {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    /// 1970-01-01 00:00.
    static constexpr std::int64_t EpochTicks = 62'135'596'800 * TicksPerSecond;
    /// The last tick of the year 9999.
    static constexpr std::int64_t MaxTicks = 315'537'897'600 * TicksPerSecond - 1;

    /// Throws `std::invalid_argument` for a date or a time that does not exist.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    /// Reads ISO 8601 and HTTP dates. A text that names its zone gives the device's local time at that moment.
    /// Throws `std::invalid_argument` for anything else.
    static DateTime Parse(std::string_view text);

    /// Takes this as UTC.
    DateTime ToLocalTime() const;

    /// As in "2024-02-29 13:05:09".
    std::string ToString() const;

    int Minute() const { return static_cast<int>(Ticks / TicksPerSecond / 60 % 60); }
    int Second() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(Ticks / TicksPerMillisecond % 1000); }

    auto operator<=>(const DateTime&) const = default;

    std::int64_t Ticks = 0;
};

} // namespace Pelmar
