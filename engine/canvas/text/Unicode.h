#pragma once

#include <string>
#include <string_view>

namespace Vantel {

/// A byte that is not valid UTF-8 becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Change the case of UTF-8 text character by character, the same way in every language.
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);

} // namespace Vantel
