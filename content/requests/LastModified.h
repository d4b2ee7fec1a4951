#pragma once

#include <optional>
#include <stdexcept>

#include "core/utils/DateTime.h"

namespace Pelmar::Common {

inline constexpr const char* LastModifiedHeader = "Last-Modified";

/// The header's value in the device's local time, or nothing when it is no date.
inline std::optional<DateTime> ParseLastModified(std::string_view value) {
    try {
        return DateTime::Parse(value);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace Pelmar::Common
