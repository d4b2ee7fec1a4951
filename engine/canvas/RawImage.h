#pragma once

#include "engine/canvas/Graphic.h"

namespace Vantel {

/// Shows a texture, such as a camera's picture, or its plain colour without one.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    Shared<Texture> MainTexture() const override { return _texture; }
    const Shared<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Shared<Texture> texture) { Change(_texture, std::move(texture)); }

    /// The part of the texture that is shown, in shares of its size.
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uvRect) { Change(_uvRect, uvRect); }

protected:
    void BuildMesh(Geometry& mesh, const Rect& rect) override;

private:
    Shared<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace Vantel
