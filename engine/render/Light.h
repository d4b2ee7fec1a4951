#pragma once

#include <span>

#include "engine/render/device/DrawCall.h"
#include "engine/scene/Component.h"

namespace Vantel {

/// `Directional` shines along its forward axis and brings the ambient light with it. `Point` fades out at its range.
enum class LightKind { Directional, Point };

/// Lights all that a camera shows, if that camera sees the light's layer. There are no shadows.
class Light final : public Component {
public:
    static void Describe(Type<Light>& type);

    /// The directional light that was enabled last, and the point lights that matter most near `eye`.
    static Lighting Combine(std::span<const Light* const> lights, Vec3 eye);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

private:
    void OnEnable() override;
    void OnDisable() override;

    LightKind _kind = LightKind::Directional;
    Color _color = Color::White;
    float _intensity = 1;
    float _range = 5;
    Color _sky{0.3f, 0.38f, 0.5f};
    Color _ground{0.08f, 0.09f, 0.14f};
};

} // namespace Vantel
