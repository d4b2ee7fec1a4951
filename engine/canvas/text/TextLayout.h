#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/Alignment.h"
#include "engine/canvas/text/RichText.h"
#include "engine/math/Vector.h"

namespace Vantel {

class Typeface;

struct TextSettings {
    float size = 48;         ///< Of the em.
    float minSize = 0;       ///< Above 0, a text that overflows its box shrinks, but no further than this.
    float letterSpacing = 0; ///< Added after each character, at the full size.
    float lineSpacing = 1;   ///< A factor on the font's own line height.
    Alignment alignment = Alignment::TopLeft;
    bool wrap = true;

    bool operator==(const TextSettings&) const = default;
};

/// Text set in a box. Positions have y up, and their origin wherever the caller put the box's.
struct TextLayout {
    struct Glyph {
        std::uint32_t id = 0;
        Vec2 pen; ///< On the baseline.
        float size = 0;
        TextStyle style;
    };
    struct Character {
        Vec2 caret; ///< The character's left edge, at the top of its line.
        float width = 0;
    };
    struct Line {
        std::size_t firstCharacter = 0;
        float top = 0;
        float height = 0;
    };

    std::vector<Glyph> glyphs;
    /// One for every character but those of tags, blanks and line feeds included, and a last one for the text's end.
    std::vector<Character> characters;
    std::vector<Line> lines; ///< Never empty.
    Vec2 extent;             ///< The width of the longest line and the height of all.
};

/// Shapes, wraps and aligns `text` in the box of `boxSize` whose bottom left corner is `boxCorner`.
///
/// Lines break at line feeds, after blanks and hyphens, and inside a word only if it is wider than the box.
TextLayout LayOutText(const Typeface& typeface, const StyledText& text, const TextSettings& settings, Vec2 boxCorner,
                      Vec2 boxSize);

} // namespace Vantel
