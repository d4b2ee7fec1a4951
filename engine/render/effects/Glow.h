#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/ImageEffect.h"
#include "engine/scene/Component.h"

namespace Vantel {

class Material;

/// Lets the bright parts of its camera's picture bleed into their surroundings. The halo is made at a fraction of the
/// picture's size, and is as wide on every screen.
class Glow final : public Component, public ImageEffect {
public:
    static void Describe(Type<Glow>& type);

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    void OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) override;
    bool OnlyReworksPicture() const override { return true; }

private:
    void OnCreate() override;
    void Blur(const Shared<RenderTexture>& from, const Shared<RenderTexture>& to, int pass, Vec2 step);

    Color _tint = Color::White;
    float _intensity = 1;
    float _threshold = 0.8f;
    Shared<Material> _material;
};

} // namespace Vantel
