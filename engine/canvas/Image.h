#pragma once

#include "engine/canvas/Graphic.h"

namespace Vantel {

class Sprite;

/// The edge from which a partly filled image grows or, for the last two, the way in which it sweeps round from the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// Shows a sprite, or its plain colour without one. A sprite with borders is sliced: its corners keep their size,
/// one canvas unit a pixel, and shrink only where they would not fit.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const Shared<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Shared<Sprite> sprite) { Change(_sprite, std::move(sprite)); }

    /// The share of the image that is shown, clamped to [0, 1].
    float Fill() const { return _fill; }
    void SetFill(float fill) { Change(_fill, Clamp01(fill)); }

    /// Whether the sprite keeps its shape, in the middle of the rectangle.
    void SetKeepAspect(bool keep) { Change(_keepAspect, keep); }

    /// Sprite pixels a canvas unit.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// The sprite's own size in canvas units; zero without one.
    Vec2 PreferredSize() const;

    Shared<Texture> MainTexture() const override;
    bool IsOpaque() const override { return !_sprite && !HasOwnMaterial() && _fill >= 1 && Alpha() >= 1; }

protected:
    void BuildMesh(Geometry& mesh, const Rect& rect) override;

private:
    Rect Fitted(const Rect& rect) const;

    Shared<Sprite> _sprite;
    float _fill = 1;
    FillFrom _fillFrom = FillFrom::Left;
    float _pixelsPerUnit = 1;
    bool _keepAspect = false;
    bool _hollow = false; ///< Leaves out the middle slice, which for an outline is nothing but clear pixels.
};

} // namespace Vantel
