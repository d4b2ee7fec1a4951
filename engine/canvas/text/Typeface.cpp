/*
 * Reads one font through two libraries: HarfBuzz picks and places glyphs, FreeType supplies the
 * metrics and draws the outlines. The constructor opens both on the same bytes, and results are
 * divided into ems so that callers can apply any size. `DrawField` renders a glyph larger than
 * needed and reduces it to a distance field. It is const, yet it overwrites the face's single
 * glyph slot, so calls on one typeface must not overlap.
 */
#include "engine/canvas/text/Typeface.h"

#include <algorithm>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

namespace Vantel {
namespace {

constexpr int Oversampling = 3;
constexpr int CoveragePixelsPerEm = Typeface::FieldPixelsPerEm * Oversampling;
constexpr int FieldSpread = 6; // The shader "UI/Text" must agree.
/// A font may come from a download, and claim a glyph of any size.
constexpr FT_Pos LargestGlyph = 4 * CoveragePixelsPerEm * 64;

/// The bitmap turned the right way up, inside a margin, and a whole number of field pixels in size.
GreyBitmap WithMargin(const FT_Bitmap& bitmap, int margin) {
    // Rounds up to whole field pixels: a width of 11 with a margin of 18 makes 47, hence 16 field
    // pixels or 48 here.
    const auto padded = [&](unsigned length) { return (int(length) + 2 * margin + Oversampling - 1) / Oversampling; };
    GreyBitmap coverage{padded(bitmap.width) * Oversampling, padded(bitmap.rows) * Oversampling};
    coverage.pixels.resize(std::size_t(coverage.width) * coverage.height);
    for (int row = 0, rows = int(bitmap.rows); row < rows; ++row) {
        // Row 0 is the top one and goes highest. The extra pixels from rounding fall at the top
        // and right, so the bottom left margin stays exact for `DrawField`.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width,
                    &coverage.pixels[(margin + rows - 1 - row) * coverage.width + margin]);
    }
    return coverage;
}

} // namespace

struct Typeface::Libraries {
    // Also runs when the constructor throws, with `shaper` still null, which HarfBuzz accepts.
    ~Libraries() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(freeType);
    }

    FT_Library freeType = nullptr;
    FT_Face face = nullptr; // Owned by `freeType`.
    hb_font_t* shaper = nullptr;
};

Typeface::Typeface(Bytes file) : _file(std::move(file)), _libraries(std::make_unique<Libraries>()) {
    auto& [freeType, face, shaper] = *_libraries;
    // Each call returns nonzero on failure and needs the ones before it, so the order matters. The
    // pixel size set last stays on the face for `DrawField`.
    if (FT_Init_FreeType(&freeType) || FT_New_Memory_Face(freeType, _file.data(), FT_Long(_file.size()), 0, &face) ||
        !FT_IS_SCALABLE(face) || face->ascender <= face->descender ||
        FT_Set_Pixel_Sizes(face, 0, CoveragePixelsPerEm)) {
        throw std::runtime_error("Not a scalable font");
    }
    _unitsPerEm = face->units_per_EM;
    _ascent = face->ascender / _unitsPerEm;
    // FreeType's descender is negative below the baseline: -200 of 1000 units becomes 0.2.
    _descent = -face->descender / _unitsPerEm;

    hb_blob_t* blob =
        hb_blob_create(AsText(_file).data(), unsigned(_file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* tables = hb_face_create(blob, 0);
    // A new HarfBuzz font is scaled to its units per em, which is why `Shape` divides by them.
    shaper = hb_font_create(tables);
    // The font holds its own reference to the face, and the face to the blob.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
}

// Defined here because `Libraries` is incomplete in the header.
Typeface::~Typeface() = default;

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view text) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in only what is unset, so the direction chosen above stays.
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature cannot be spaced out, coloured by the letter or given a caret in its middle.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_libraries->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* chosen = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {chosen[i].codepoint, chosen[i].cluster, float(places[i].x_advance) / _unitsPerEm,
                     Vec2(places[i].x_offset, places[i].y_offset) / _unitsPerEm};
    }
    return glyphs;
}

GlyphField Typeface::DrawField(std::uint32_t glyph, bool bold) const {
    if (FT_Load_Glyph(_libraries->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    FT_GlyphSlotRec& slot = *_libraries->face->glyph;
    // The metrics are in 64ths of a pixel, and are checked before rendering allocates a bitmap.
    if (std::max(slot.metrics.width, slot.metrics.height) > LargestGlyph) return {};
    if (FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL) || slot.bitmap.width == 0 || slot.bitmap.rows == 0) return {};

    constexpr int Margin = FieldSpread * Oversampling;
    // `bitmap_top` is the height of the top edge above the baseline: a top of 120 with 130 rows
    // and a margin of 18 puts the corner at -28.
    const Vec2 corner(slot.bitmap_left - Margin, slot.bitmap_top - int(slot.bitmap.rows) - Margin);
    const float swell = bold ? BoldSwell * FieldPixelsPerEm : 0;
    return {MakeDistanceField(WithMargin(slot.bitmap, Margin), Oversampling, FieldSpread, swell),
            corner / float(CoveragePixelsPerEm)};
}

} // namespace Vantel
