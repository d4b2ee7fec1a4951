#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere, and nothing here depends on the locale.
namespace Vantel::Strings {

/// Bytes that are not UTF-8 are kept as they are.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

} // namespace Vantel::Strings
