#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/canvas/text/DistanceField.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Bytes.h"

namespace Vantel {

/// A glyph that shaping chose. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    std::size_t character = 0; ///< Index of the first character that it stands for.
    float advance = 0;
    Vec2 offset;
};

/// A glyph's distance field, and where its bottom left corner lies from the pen, in ems.
struct GlyphField {
    GreyBitmap bitmap;
    Vec2 corner;
};

/// The outlines, metrics and shaping rules of one font file. Lengths are in ems.
class Typeface {
public:
    static constexpr int FieldPixelsPerEm = 56;
    /// How far a bold glyph's outline lies outside the regular one.
    static constexpr float BoldSwell = 0.018f;

    /// Throws unless `file` is a scalable OpenType or TrueType font.
    explicit Typeface(Bytes file);
    ~Typeface();

    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }

    /// Picks and kerns the glyphs of one run of left-to-right text.
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

    /// Empty for a glyph without ink.
    GlyphField DrawField(std::uint32_t glyph, bool bold) const;

private:
    struct Libraries;

    Bytes _file; // Both libraries read it in place.
    std::unique_ptr<Libraries> _libraries;
    float _unitsPerEm = 1;
    float _ascent = 0;
    float _descent = 0;
};

} // namespace Vantel
