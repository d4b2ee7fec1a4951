/*
 * Draws each glyph once per page and afterwards answers from the map. Fields are packed from left
 * to right on shelves, and MakeRoom moves on to a new shelf or page before Add copies the pixels.
 * The entries hold places on the current page, so both are dropped together.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Vantel {
namespace {
constexpr int PageSide = 1024;
constexpr Color32 NoInk{255, 255, 255, 0};
} // namespace

GlyphAtlas::Entry GlyphAtlas::Find(const Typeface& typeface, std::uint32_t glyph, bool bold) {
    if (const auto known = _entries.find({glyph, bold}); known != _entries.end()) return known->second;
    // Add may clear the map for a new page, so the entry is stored only after it. Empty entries of
    // glyphs without ink are kept too.
    const Entry entry = Add(typeface.DrawField(glyph, bold));
    return _entries[{glyph, bold}] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphField& field) {
    const auto& [width, height, greys] = field.bitmap;
    if (greys.empty()) return {};
    MakeRoom(width, height);
    Pixmap& pixels = _page->Edit();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.At(_x + x, _shelfBottom + y).a = greys[y * width + x];
    }
    const Vec2 size{width, height};
    const Vec2 place{_x, _shelfBottom};
    _x += width;
    _shelfTop = std::max(_shelfTop, _shelfBottom + height);
    return {Rect::FromCorners(field.corner, field.corner + size / float{Typeface::FieldPixelsPerEm}),
            Rect::FromCorners(place / float{PageSide}, (place + size) / float{PageSide})};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    // The next shelf stands on the tallest glyph of this one.
    if (_x + width > PageSide) {
        _x = 0;
        _shelfBottom = _shelfTop;
    }
    if (_page && _shelfBottom + height <= PageSide) return;
    *this = {};
    _page = MakeShared<Texture>(Pixmap{PageSide, PageSide, NoInk});
}

} // namespace Vantel
