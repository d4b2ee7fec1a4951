#pragma once

#include <optional>
#include <string>

/// Parameter values as text, the same in every locale. Surrounding white space is passed over.
namespace Pelmar::Venturis::ValueText {

inline std::string Of(bool value) {
    return value ? "True" : "False";
}

/// In any case.
std::optional<bool> ToBool(std::string_view text);
std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);

} // namespace Pelmar::Venturis::ValueText
