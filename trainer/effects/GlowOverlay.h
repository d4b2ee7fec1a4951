#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Vantel {
class Image;
}

namespace KavrenTrainer {

/// The light of the swung blade: a coloured glow with a white heart, over a wash of the same colour.
class GlowOverlay final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<GlowOverlay>& type);

    /// Opacities, from 0 to 1.
    void setGlowVal(float value);
    void setOverlayVal(float value);
    /// Shows with the next change of opacity.
    void setColor(Vantel::Color color);

private:
    void OnCreate() override;

    Vantel::Handle<Vantel::Image> colorOverlay;
    Vantel::Handle<Vantel::Image> colorGlow;
    Vantel::Handle<Vantel::Image> whiteGlow;
    Vantel::Color overlayColor;
    Vantel::Color glowColor;
    Vantel::Color whiteGlowColor;
};

} // namespace KavrenTrainer
