#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Halcyra {

/// The finite number that the whole text spells, if it does.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace Halcyra
