#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace Vantel {

/// A whole texture as an image widget shows it. Every packed picture is a sprite, and stands in for its texture.
class Sprite final : public Asset {
public:
    static constexpr float PixelsPerUnit = 100;

    Sprite() = default;
    /// Throws for an empty texture.
    explicit Sprite(Shared<Texture> texture, Vec4 borders = {});

    void Load(AssetContent content, ReadContext& context) override;
    Shared<Asset> Inner() const override { return _texture; }

    const Shared<Texture>& GetTexture() const { return _texture; }
    /// Its native size, in the units of a canvas. A picture may have been packed with more or fewer pixels than that.
    Vec2 Size() const { return _size; }
    /// From 0 to 1.
    Vec2 Pivot() const { return {0.5f, 0.5f}; }
    /// The left, bottom, right and top margins that keep their size when it is sliced, in the units of `Size`.
    Vec4 Borders() const { return _borders; }

private:
    Shared<Texture> _texture = MakeShared<Texture>();
    Vec2 _size{1};
    Vec4 _borders{};
};

} // namespace Vantel
