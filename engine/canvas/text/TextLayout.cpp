/*
 * Fits styled text into a box. The text is shaped once, its advances are stored at full size, and
 * `Break` cuts it into lines that `Place` then turns into positions. To try a smaller scale, the
 * box is divided by that scale instead of the text being set again. `Place` uses the lines of the
 * latest `Break`, so the two must run for the same scale.
 */
#include "engine/canvas/text/TextLayout.h"

#include <algorithm>

#include "engine/canvas/text/Typeface.h"

namespace Vantel {
namespace {

/// A box sized to its text must not wrap it for a rounding error.
constexpr float Tolerance = 0.01f;
// Each step halves the range: from 0.25 to 1, seven leave it about 0.006 wide.
constexpr int ShrinkSteps = 7;

bool IsBlank(char32_t character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

/// Sets a text that is shaped once, at whatever scale makes it fit. Its own lengths are at the full size.
class Typesetter {
public:
    Typesetter(const Typeface& typeface, const StyledText& text, const TextSettings& settings)
        : _typeface(typeface), _text(text), _settings(settings), _advances(text.characters.size()) {
        std::u32string shown = text.characters;
        // Line feeds and tabs are shaped as spaces. The swap is one for one, so glyphs still point
        // at the right characters of `text`.
        std::ranges::replace_if(shown, IsBlank, U' ');
        _glyphs = typeface.Shape(shown);
        // Several glyphs may stand for one character, so their advances add up.
        for (const ShapedGlyph& glyph : _glyphs) _advances.at(glyph.character) += glyph.advance;
        for (std::size_t i = 0; i < _advances.size(); ++i) {
            const float swell = text.styles.at(i).bold ? 2 * Typeface::BoldSwell : 0;
            // With an advance of 0.5 em, size 48 and spacing 2, a regular character takes 26.
            _advances[i] = (_advances[i] + swell) * SizeAt(i) + settings.letterSpacing;
        }
    }

    /// Breaks the text into lines, and tells whether they fit `box` with every word whole.
    bool Break(Vec2 box) {
        _lines.clear();
        _splitWord = false;
        const std::size_t count = _advances.size();
        // `EndOfLine` returns more than `first`, which is what ends this loop.
        for (std::size_t first = 0; first < count; first = _lines.back().end) AddLine(first, EndOfLine(first, box.x));
        // An empty text, or one that ends in a line feed, gets an empty last line, so that the
        // final caret has a place to stand.
        if (count == 0 || _text.characters.back() == '\n') AddLine(count, count);
        const Vec2 extent = Extent();
        // A split word counts as not fitting even if the lines do, so that shrinking is tried
        // first.
        return !_splitWord && extent.x <= box.x + Tolerance && extent.y <= box.y + Tolerance;
    }

    TextLayout Place(Vec2 corner, Vec2 box, float scale) const {
        TextLayout layout;
        layout.extent = Extent() * scale;
        const Vec2 share = AlignmentPoint(_settings.alignment);
        // `share` divides the spare room. With a box 100 high, text 40 high and a share of 0.5, 30
        // stays below and the top is at 70.
        float top = corner.y + (box.y - layout.extent.y) * share.y + layout.extent.y;
        // Runs on across all lines, which relies on the glyphs being in the order of their
        // characters.
        auto glyph = _glyphs.begin();
        Vec2 caret;
        for (const Span& line : _lines) {
            const float height = HeightOf(line) * scale;
            const float baseline = top - _typeface.Ascent() * line.size * scale;
            layout.lines.push_back({line.first, top, height});
            caret = {corner.x + (box.x - line.width * scale) * share.x, top};
            for (std::size_t i = line.first; i < line.end; ++i) {
                const float size = SizeAt(i) * scale;
                // The pen follows the glyphs' own advances, while the caret moves by the
                // character's full advance, with bold swell and letter spacing.
                for (Vec2 pen(caret.x, baseline); glyph != _glyphs.end() && glyph->character <= i; ++glyph) {
                    layout.glyphs.push_back({glyph->id, pen + glyph->offset * size, size, _text.styles[i]});
                    pen.x += glyph->advance * size;
                }
                layout.characters.push_back({caret, _advances[i] * scale});
                caret.x += _advances[i] * scale;
            }
            top -= height * _settings.lineSpacing;
        }
        layout.characters.push_back({caret, 0});
        return layout;
    }

private:
    struct Span {
        std::size_t first;
        std::size_t end;
        float width; // Without trailing blanks.
        float size;  // Of its largest character.
    };

    float SizeAt(std::size_t index) const { return _text.styles[index].size.value_or(_settings.size); }
    float HeightOf(const Span& line) const { return (_typeface.Ascent() + _typeface.Descent()) * line.size; }

    std::size_t EndOfLine(std::size_t first, float limit) {
        std::size_t lastBreak = first;
        // Spacing follows every character, but the one after a line's last does not count: three
        // advances of 12 with spacing 2 measure 34.
        float width = -_settings.letterSpacing;
        for (std::size_t i = first; i < _advances.size(); ++i) {
            const char32_t character = _text.characters[i];
            if (character == '\n') return i + 1;
            width += _advances[i];
            // Blanks may hang over the edge. The test on `i` leaves at least one character in each
            // line, however narrow the box.
            if (_settings.wrap && i > first && !IsBlank(character) && width > limit + Tolerance) {
                // If "ab cd" overflows at the d, the line ends after the blank and the next begins
                // with the c.
                if (lastBreak > first) return lastBreak;
                _splitWord = true;
                return i;
            }
            // Noted after the width test, so a hyphen that does not fit itself is no place to
            // break.
            if (IsBlank(character) || character == '-') lastBreak = i + 1;
        }
        return _advances.size();
    }

    void AddLine(std::size_t first, std::size_t end) {
        // An empty line has no character to take its height from, so it uses the default size.
        Span line{first, end, 0, first == end ? _settings.size : 0};
        float width = -_settings.letterSpacing;
        for (std::size_t i = first; i < end; ++i) {
            width += _advances[i];
            if (!IsBlank(_text.characters[i])) line.width = width;
            line.size = std::max(line.size, SizeAt(i));
        }
        _lines.push_back(line);
    }

    Vec2 Extent() const {
        Vec2 extent(0);
        for (const Span& line : _lines) {
            extent.x = std::max(extent.x, line.width);
            // The line spacing lies between lines, not below the last: two lines of 50 at a factor
            // of 1.2 are 110 high.
            extent.y += HeightOf(line) * (&line == &_lines.back() ? 1 : _settings.lineSpacing);
        }
        return extent;
    }

    const Typeface& _typeface;
    const StyledText& _text;
    const TextSettings& _settings;
    std::vector<float> _advances; // By character.
    std::vector<ShapedGlyph> _glyphs;
    std::vector<Span> _lines;
    bool _splitWord = false;
};

} // namespace

TextLayout LayOutText(const Typeface& typeface, const StyledText& text, const TextSettings& settings, Vec2 boxCorner,
                      Vec2 boxSize) {
    Typesetter typesetter(typeface, text, settings);
    const bool mayShrink = settings.minSize > 0 && settings.minSize < settings.size;
    // `Break` is asked first because `Place` needs its lines even when the text may not shrink.
    if (typesetter.Break(boxSize) || !mayShrink) return typesetter.Place(boxCorner, boxSize, 1);

    // The search keeps `scale` at the smallest allowed or a scale that fitted, and `tooLarge` at
    // one that did not. Sizes set by tags and the letter spacing shrink by the same factor.
    float scale = settings.minSize / settings.size;
    float tooLarge = 1;
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (scale + tooLarge) / 2;
        (typesetter.Break(boxSize / middle) ? scale : tooLarge) = middle;
    }
    // The last scale tried may have been refused, so the lines are broken again for the accepted
    // one. If none fitted, this is the smallest, and the text may overflow.
    typesetter.Break(boxSize / scale);
    return typesetter.Place(boxCorner, boxSize, scale);
}

} // namespace Vantel
