#pragma once

#include <initializer_list>
#include <optional>

#include "engine/reflect/Data.h"

// For the formats that are written by hand too often to be plain described records.

namespace Vantel {

/// Fails at the first key of the map that is not among `keys`.
void AllowOnly(const Data& map, std::initializer_list<std::string_view> keys);

/// The member, or null where there is none.
const Data& MemberOrNull(const Data& map, std::string_view key);

/// The member as a number that is not negative, or `fallback` where there is none.
float ReadAmount(const Data& map, std::string_view key, float fallback);

/// The whole text as a finite number.
std::optional<float> ParseNumber(std::string_view text);

} // namespace Vantel
