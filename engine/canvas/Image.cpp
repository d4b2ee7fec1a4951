/*
 * Builds the mesh of a sprite or plain colour that may be filled in part, kept to its aspect or
 * cut into nine slices. BuildMesh narrows the rectangle with Fitted and then picks one of three
 * shapes: a sweep about the middle, slices, or a single quad. Straight fills are worked out as
 * shares of the unit square, which mark a part of the rectangle and, for the single quad, of the
 * texture too.
 */
#include "engine/canvas/Image.h"

#include <algorithm>

#include "engine/canvas/Planar.h"
#include "engine/reflect/Type.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"

namespace Vantel {
namespace {

constexpr Rect Whole{0, 0, 1, 1};

/// The part of `rect` that `shares` marks in the unit square.
Rect PartOf(const Rect& rect, const Rect& shares) {
    return Rect::FromCorners(rect.Min() + rect.Size() * shares.Min(), rect.Min() + rect.Size() * shares.Max());
}

// Right at 0.25 gives x 0.75 and width 0.25. The turning fills get the whole square, which
// BuildMesh uses for them only when they are full.
Rect FilledShares(FillFrom from, float fill) {
    switch (from) {
        case FillFrom::Left: return {0, 0, fill, 1};
        case FillFrom::Right: return {1 - fill, 0, fill, 1};
        case FillFrom::Bottom: return {0, 0, 1, fill};
        case FillFrom::Top: return {0, 1 - fill, 1, fill};
        default: return Whole;
    }
}

/// A fan about the middle, a triangle for each eighth of a turn, so that none cuts a corner.
void AddSweep(Geometry& mesh, const Rect& rect, float turns, float direction, Color32 tint) {
    const auto add = [&](Vec2 uv) { mesh.vertices.push_back({{rect.Min() + rect.Size() * uv, 0}, uv, tint}); };
    add({0.5f, 0.5f});
    add({0.5f, 1});
    // A sweep of 0.3 turns makes three triangles, as 0.3 * 8 is 2.4, ending at 45, 90 and 108
    // degrees; the last is cut short by the minimum.
    for (std::uint32_t eighth = 0; float(eighth) < turns * 8; ++eighth) {
        const float angle = std::min(float(eighth + 1) / 8, turns) * 2 * Pi;
        // Sine is x and cosine is y, so the angle starts straight up and grows clockwise when
        // `direction` is 1.
        const Vec2 ray{std::sin(angle) * direction, std::cos(angle)};
        // Dividing by the longer side pushes the point out to the edge of the square: 45 degrees
        // gives (0.71, 0.71), then (1, 1), the corner.
        add(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
        // Vertex 0 is the middle and 1 the top, so each triangle joins the middle, the previous
        // edge point and the one just added.
        mesh.indices.insert(mesh.indices.end(), {0, eighth + 1, eighth + 2});
    }
}

/// Borders are left, bottom, right and top: in canvas units, and in shares of the sprite.
void AddSlices(Geometry& mesh, const Rect& rect, Vec4 borders, Vec4 uvBorders, bool hollow, Color32 tint) {
    for (const int axis : {0, 1}) { // All four shrink together, which keeps a round corner round.
        // Borders of 30 and 30 in a width of 40 need 60, so all four are multiplied by 2/3 and
        // these become 20. The second axis then measures the borders already shrunk.
        const float needed = borders[axis] + borders[axis + 2];
        if (needed > rect.Size()[axis]) borders *= rect.Size()[axis] / needed;
    }
    const Vec2 cuts[] = {rect.Min(), rect.Min() + Vec2{borders.x, borders.y}, rect.Max() - Vec2{borders.z, borders.w},
                         rect.Max()};
    const Vec2 uvCuts[] = {{0, 0}, {uvBorders.x, uvBorders.y}, {1 - uvBorders.z, 1 - uvBorders.w}, {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const Vec2* at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            const bool leftOut = hollow && row == 1 && column == 1;
            // A border of 0 gives slices without area, which are skipped.
            if (!leftOut && HasArea(slice(cuts))) mesh.AddQuad(slice(cuts), slice(uvCuts), tint);
        }
    }
}

} // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Property("sprite", &Image::GetSprite, &Image::SetSprite);
    type.Property("fill", &Image::Fill, &Image::SetFill);
    type.Field("fillFrom", &Image::_fillFrom);
    // The lower limit keeps the divisions by this value away from zero.
    type.Shorthand<float>("pixelsPerUnit",
                          [](Image& image, float pixels) { image._pixelsPerUnit = std::max(pixels, 0.01f); });
    type.Shorthand<bool>("keepAspect", &Image::SetKeepAspect);
    type.Shorthand<bool>("hollow", [](Image& image, bool hollow) { image._hollow = hollow; });
    type.Operation("SetFill", &Image::SetFill);
    type.Operation("SetSprite", &Image::SetSprite);
}
VANTEL_TYPE(Image);

Vec2 Image::PreferredSize() const {
    return _sprite ? _sprite->Size() / _pixelsPerUnit : Vec2{0};
}

Shared<Texture> Image::MainTexture() const {
    return _sprite ? _sprite->GetTexture() : nullptr;
}

void Image::BuildMesh(Geometry& mesh, const Rect& rect) {
    if (_fill <= 0 || !HasArea(rect)) return;
    const Color32 tint = Color32::From(GetColor());
    const Rect area = Fitted(rect);
    const Rect filled = FilledShares(_fillFrom, _fill);
    const Vec4 borders = _sprite ? _sprite->Borders() : Vec4{0};
    // A full turn falls through to the shapes below, so a sprite with borders is then sliced as
    // usual.
    if (_fill < 1 && (_fillFrom == FillFrom::Clockwise || _fillFrom == FillFrom::Anticlockwise)) {
        AddSweep(mesh, area, _fill, _fillFrom == FillFrom::Clockwise ? 1 : -1, tint);
    } else if (borders != Vec4{0}) {
        // Borders are in sprite pixels; the size is repeated so that left and right are divided by
        // the width, bottom and top by the height.
        const Vec4 uvBorders = borders / Vec4{_sprite->Size(), _sprite->Size()};
        // The slices are laid into the filled part with the whole sprite, so a half-full bar keeps
        // both its ends. The single quad below cuts the texture off instead.
        AddSlices(mesh, PartOf(area, filled), borders / _pixelsPerUnit, uvBorders, _hollow, tint);
    } else {
        mesh.AddQuad(PartOf(area, filled), filled, tint);
    }
}

Rect Image::Fitted(const Rect& rect) const {
    if (!_keepAspect || !_sprite) return rect;
    // A sprite of 200 by 100 in a square of 100 has ratios 0.5 and 1. The smaller gives a reach of
    // 50 by 25, so a centred area of 100 by 50.
    const Vec2 ratios = rect.Size() / _sprite->Size();
    const Vec2 reach = _sprite->Size() * std::min(ratios.x, ratios.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - reach, rect.Center() + reach);
}

} // namespace Vantel
