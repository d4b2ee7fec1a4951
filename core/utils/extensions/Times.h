#pragma once

#include "core/utils/DateTime.h"

/// None of these converts between time zones.
namespace Pelmar::Extensions {

/// That long after the zero date-time, to the nearest millisecond. Throws for a negative or too large duration.
DateTime ToDuration(double seconds);
/// By the device's local time.
bool IsInTheFuture(DateTime time);

/// In seconds, milliseconds and ticks from 1970-01-01 00:00.
double EpochTimestamp(DateTime time);
double EpochTimestampMilliseconds(DateTime time);
std::int64_t EpochTimestampTicks(DateTime time);

/// The zero date-time for an empty text and, with a warning, for one that does not parse.
DateTime ToDateTime(std::string_view text);

} // namespace Pelmar::Extensions
