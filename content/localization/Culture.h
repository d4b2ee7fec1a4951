#pragma once

#include <string>
#include <string_view>

namespace Pelmar {

/// The locale that a language code stands for.
struct Culture {
    /// Takes a language of two or three letters and any further subtags, in either case: "de", "en-us", "zh-Hant-TW".
    /// Throws `std::invalid_argument` for anything else.
    static Culture FromCode(std::string_view code);

    /// As in "en-US".
    std::string Name() const { return Region.empty() ? Language : Language + "-" + Region; }

    std::string Language; ///< In lower case.
    std::string Region;   ///< In upper case. Where the code names none: the language's usual one, if that is known.
};

} // namespace Pelmar
