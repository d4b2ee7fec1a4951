#pragma once

#include <string>
#include <string_view>

/// JSON escapes count in 16-bit units, while our strings are UTF-8. Malformed input becomes U+FFFD in both directions.
namespace Pelmar::Common::Utf16 {

std::u16string FromUtf8(std::string_view text);
/// Takes the first code point off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text);
std::string ToUtf8(std::u16string_view units);

} // namespace Pelmar::Common::Utf16
