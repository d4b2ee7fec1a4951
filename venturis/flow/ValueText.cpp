/*
 * Turns text back into a bool, int or float, and gives nothing rather than a default or a partly
 * read value when the text doesn't fit.
 */
#include "venturis/flow/ValueText.h"

#include <charconv>
#include <cmath>

#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Venturis::ValueText {
namespace {

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    text = Strings::Trim(text);
    // `from_chars` takes no leading plus, so one is dropped here: "+5" reads as 5. "+-5" keeps its
    // plus and is refused, where dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    // "12px" is refused because text is left over, a number out of range because of the error, and
    // "inf" or "nan", which `from_chars` reads as a float, by the last test.
    return error == std::errc{} && stop == text.end() && std::isfinite(number) ? std::optional{number} : std::nullopt;
}

} // namespace

std::optional<bool> ToBool(std::string_view text) {
    const std::string word = Strings::Lower(Strings::Trim(text));
    return word == "true" || word == "false" ? std::optional{word == "true"} : std::nullopt;
}

std::optional<int> ToInt(std::string_view text) {
    return ToNumber<int>(text);
}

std::optional<float> ToFloat(std::string_view text) {
    return ToNumber<float>(text);
}

} // namespace Pelmar::Venturis::ValueText
