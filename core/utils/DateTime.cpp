#include "core/utils/DateTime.h"

#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <stdexcept>

#include <fmt/chrono.h>

namespace Pelmar {
namespace {

using TickCount = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

constexpr std::array<std::string_view, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

[[noreturn]] void Refuse() {
    throw std::invalid_argument("Not a valid date and time");
}

/// Reads a date from left to right, and throws at the first thing that does not fit.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    DateTime Read() {
        DateTime time = AtDigit() ? IsoDate() : HttpDate();
        if (Accept("T") || Accept(" ")) time.Ticks += TimeOfDay();
        const std::optional<TickCount> offset = ZoneOffset();
        if (!_rest.empty()) Refuse();
        return offset ? DateTime{time.Ticks - offset->count()}.ToLocalTime() : time;
    }

private:
    /// 2024-02-29
    DateTime IsoDate() {
        const int year = Digits(4, "-");
        const int month = Digits(2, "-");
        return DateTime::From(year, month, Digits(2));
    }

    /// Thu, 29 Feb 2024
    DateTime HttpDate() {
        constexpr size_t WeekdayLength = 3;
        if (_rest.find(", ") != WeekdayLength) Refuse();
        _rest.remove_prefix(WeekdayLength + 2);
        const int day = Digits(2, " ");
        size_t month = 0;
        while (month < Months.size() && !Accept(Months[month])) ++month;
        if (!Accept(" ")) Refuse();
        return DateTime::From(Digits(4), static_cast<int>(month) + 1, day);
    }

    std::int64_t TimeOfDay() {
        const int hour = Digits(2, ":");
        const int minute = Digits(2);
        std::int64_t ticks = DateTime::From(1, 1, 1, hour, minute, Accept(":") ? Digits(2) : 0).Ticks;
        if (Accept(".")) {
            for (std::int64_t unit = DateTime::TicksPerSecond / 10; AtDigit(); unit /= 10) ticks += unit * Digits(1);
        }
        return ticks;
    }

    std::optional<TickCount> ZoneOffset() {
        if (Accept("Z") || Accept(" GMT")) return TickCount::zero();
        const bool behind = Accept("-");
        if (!behind && !Accept("+")) return std::nullopt;
        TickCount offset = std::chrono::hours(Digits(2));
        if (Accept(":") || AtDigit()) offset += std::chrono::minutes(Digits(2));
        return behind ? -offset : offset;
    }

    int Digits(int count, std::string_view then = {}) {
        int number = 0;
        for (; count > 0; --count) {
            if (!AtDigit()) Refuse();
            number = 10 * number + (_rest.front() - '0');
            _rest.remove_prefix(1);
        }
        if (!Accept(then)) Refuse();
        return number;
    }

    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    bool Accept(std::string_view text) {
        if (!_rest.starts_with(text)) return false;
        _rest.remove_prefix(text.size());
        return true;
    }

    std::string_view _rest;
};

} // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    const auto date = std::chrono::year(year) / month / day;
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok()) Refuse();
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) Refuse();

    const TickCount midnight = std::chrono::sys_days(date).time_since_epoch();
    return {EpochTicks + midnight.count() + ((hour * 60 + minute) * 60 + second) * TicksPerSecond};
}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {EpochTicks + std::chrono::duration_cast<TickCount>(sinceEpoch).count()};
}

DateTime DateTime::Parse(std::string_view text) {
    return DateReader(text).Read();
}

DateTime DateTime::ToLocalTime() const {
    const std::time_t seconds = (Ticks - EpochTicks) / TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {Ticks + local.tm_gmtoff * TicksPerSecond};
}

std::string DateTime::ToString() const {
    const std::time_t seconds = Ticks / TicksPerSecond - EpochTicks / TicksPerSecond;
    return fmt::format("{:%F %T}", fmt::gmtime(seconds));
}

} // namespace Pelmar
