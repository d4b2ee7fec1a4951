#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Common {

/// A run of bits, most significant first.
using ConsentBits = std::vector<bool>;

void AppendBits(ConsentBits& bits, const ConsentBits& more);

/// Throws `std::out_of_range`, naming the field, for a value that does not fit: it would shift every later field.
void AppendField(ConsentBits& bits, std::string_view field, std::int64_t value, int width);

/// Whole bytes, in unpadded URL-safe Base64.
std::string ToConsentString(const ConsentBits& bits);

} // namespace Pelmar::Common
