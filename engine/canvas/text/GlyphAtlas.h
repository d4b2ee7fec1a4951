#pragma once

#include <map>

#include "engine/canvas/text/Typeface.h"
#include "engine/math/Rect.h"
#include "engine/runtime/Shared.h"

namespace Vantel {

class Texture;

/// Keeps the distance fields of one typeface's glyphs in the alpha of a texture, each drawn when it is first needed.
///
/// When the texture is full it starts a new one. The old one lives on for as long as a mesh points into it.
class GlyphAtlas {
public:
    struct Entry {
        Rect area; ///< From the pen, in ems; no area for a glyph without ink.
        Rect uv;
    };

    Entry Find(const Typeface& typeface, std::uint32_t glyph, bool bold);
    const Shared<Texture>& Page() const { return _page; }

private:
    Entry Add(const GlyphField& field);
    void MakeRoom(int width, int height);

    Shared<Texture> _page;
    std::map<std::pair<std::uint32_t, bool>, Entry> _entries;
    int _x = 0; ///< Glyphs stand side by side on shelves.
    int _shelfBottom = 0;
    int _shelfTop = 0;
};

} // namespace Vantel
