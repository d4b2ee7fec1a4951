#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Vantel {

/// What the tags around a character ask for.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    std::optional<Color> color;
};

/// The characters that a text shows, each with its style.
struct StyledText {
    std::u32string characters;
    std::vector<TextStyle> styles;
};

/// Reads the tags `<b>`, `<i>`, `<size=24>` and `<color=#RRGGBB>` or `<color=#RRGGBBAA>`, in either case.
///
/// A tag that is never closed lasts to the end. Anything else between angle brackets is shown as it stands.
StyledText ParseRichText(std::string_view text);

/// The text as it stands, tags and all.
StyledText ParsePlainText(std::string_view text);

} // namespace Vantel
