#pragma once

#include "engine/assets/Asset.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/text/TextLayout.h"

namespace Vantel {

struct Geometry;

/// A typeface as an asset. Its payload is an OpenType or TrueType file.
class Font final : public Asset {
public:
    /// The package's "Fonts/Body". Throws when it has none.
    static Shared<Font> Default();

    void Load(AssetContent content, ReadContext& context) override;
    const Typeface& Face() const { return *_face; }

    /// Fills `mesh` with a quad for each glyph with ink, and returns the texture into which they point. `color` is for
    /// the glyphs without one of their own, and its alpha fades them all.
    Shared<Texture> BuildMesh(const TextLayout& layout, Color color, Geometry& mesh);

private:
    void AddQuads(const TextLayout& layout, Color color, Geometry& mesh);

    Shared<Typeface> _face;
    GlyphAtlas _atlas;
};

} // namespace Vantel
