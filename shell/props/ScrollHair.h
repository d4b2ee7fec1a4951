#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Tumbles its object about the diagonal, and slides the "_CurlTex" texture of a material across it.
class ScrollHair final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<ScrollHair>& type);

    Vantel::Shared<Vantel::Material> HairMat;
    /// Degrees, and widths of the texture, a second.
    float RotateSpeed = 0;
    float ScrollSpeed = 0;

private:
    void OnStep() override;

    Vantel::Vec2 _offset;
};
