/*
 * Turns laid out text into quads over the glyph atlas. Looking up a glyph may draw it and even
 * start a new page, so the texture that belongs to a mesh is known only after all its quads are
 * added.
 */
#include "engine/canvas/text/Font.h"

#include "engine/assets/Bundles.h"
#include "engine/reflect/Type.h"
#include "engine/render/Geometry.h"

namespace Vantel {
namespace {
constexpr float ItalicSlant = 0.2f;
}

VANTEL_TYPE(Font);

Shared<Font> Font::Default() {
    const Shared<Font> font = Bundles::Package().Load<Font>("Fonts/Body");
    if (!font) throw DataError("The package has no default font");
    return font;
}

void Font::Load(AssetContent content, ReadContext&) {
    _face = MakeShared<Typeface>(std::move(content.payload));
}

Shared<Texture> Font::BuildMesh(const TextLayout& layout, Color color, Geometry& mesh) {
    // A copy, because a reference would follow the atlas to its new page and the comparison below
    // would find no change.
    const Shared<Texture> pageBefore = _atlas.Page();
    AddQuads(layout, color, mesh);
    if (pageBefore && pageBefore != _atlas.Page()) { // The first quads point into the page that filled up.
        mesh.Clear();
        AddQuads(layout, color, mesh);
    }
    return _atlas.Page();
}

void Font::AddQuads(const TextLayout& layout, Color color, Geometry& mesh) {
    for (const auto& [id, pen, size, style] : layout.glyphs) {
        const auto [area, uv] = _atlas.Find(*_face, id, style.bold);
        if (area.width == 0) continue;
        // The alphas multiply, so a glyph with 0.5 of its own in a text of 0.5 ends at 0.25.
        const Color tint = style.color ? style.color->WithAlpha(style.color->a * color.a) : color;
        mesh.AddQuad(Rect::FromCorners(pen + area.Min() * size, pen + area.Max() * size), uv, Color32::From(tint));
        if (!style.italic) continue;
        // Slants the quad just added around the height of the pen: a corner 10 above it moves 2 to
        // the right, one below it to the left.
        for (Vertex& corner : std::span{mesh.vertices}.last(4))
            corner.position.x += (corner.position.y - pen.y) * ItalicSlant;
    }
}

} // namespace Vantel
