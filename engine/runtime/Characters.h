#pragma once

#include <string_view>
#include <vector>

/// UTF-8 text, a character at a time.
namespace Vantel::Characters {

/// The bytes of each character. A byte that is not UTF-8 stands alone, and is of no class.
std::vector<std::string_view> Of(std::string_view text);

bool IsWhiteSpace(std::string_view character);

/// A letter of any script, a decimal digit, a non-spacing mark, or a connector such as the underscore.
bool IsWordCharacter(std::string_view character);

} // namespace Vantel::Characters
