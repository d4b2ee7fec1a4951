/*
 * Gives the readers of animation data their shared checks on keys and numbers.
 */
#include "engine/animation/Authoring.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Vantel {

void AllowOnly(const Data& map, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : map.Members()) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        value.Fail(fmt::format("unknown key '{}' (there are: {})", key, fmt::join(keys, ", ")));
    }
}

const Data& MemberOrNull(const Data& map, std::string_view key) {
    // Static, because a reference to it is returned. Callers can then loop over a member that is
    // absent.
    static const Data null;
    const Data* member = map.Find(key);
    return member ? *member : null;
}

float ReadAmount(const Data& map, std::string_view key, float fallback) {
    constexpr double Most = 1e6;
    const Data* member = map.Find(key);
    if (!member) return fallback;
    const double amount = member->AsReal();
    // Negated so that NaN fails as well, and done before the value is narrowed to a float.
    if (!(amount >= 0 && amount <= Most)) member->Fail(fmt::format("'{}' must lie between 0 and {}", key, Most));
    return static_cast<float>(amount);
}

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so "0.5s" would otherwise pass as
    // 0.5. "inf" and "nan" do parse, and are turned away by `isfinite`.
    const bool whole = error == std::errc{} && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional{number} : std::nullopt;
}

} // namespace Vantel
