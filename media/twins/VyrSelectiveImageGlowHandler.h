#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Vantel {
class Material;
}

namespace Pelmar::Venturis {

/// Lets a clip drive two colours of the material of the `Image` beside it, and puts them back when it is disabled.
/// The material is changed in place, for every image that shares it.
class VyrSelectiveImageGlowHandler final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<VyrSelectiveImageGlowHandler>& type);

    Vantel::Color Tint = Vantel::Color::White;
    Vantel::Color EmissionColor = Vantel::Color::White;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateStep() override { Apply(); }
    void OnDisable() override;
    void Apply() const;

    Vantel::Shared<Vantel::Material> _imageMat;
    Vantel::Color _originalTintColor;
    Vantel::Color _originalEmissionColor;
};

} // namespace Pelmar::Venturis
