#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace KavrenTrainer {

/// What a theme's JSON file holds.
struct ThemeFile {
    using Table = std::map<std::string, std::string>;

    /// Throws a `DataError` for a missing member, a repeated key, or a channel that is not a number.
    static ThemeFile Parse(std::string_view text);

    Table messages;
    Table buttonText;
    Table images; ///< The names of sprites in the loaded bundles.
    Vantel::Color primary;
    Vantel::Color secondary;
};

} // namespace KavrenTrainer
