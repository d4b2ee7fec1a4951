#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace Vantel {
class Image;
}

namespace KavrenTrainer {

/// The flash of a block, along one edge of the screen, or of a hit, over all of it. Its object is hidden between
/// flashes, and a new one replaces the one that is running.
class HitOverlay final : public Vantel::RectComponent {
public:
    enum class POSITION { LEFT, RIGHT };

    static void Describe(Vantel::Type<HitOverlay>& type);

    /// Set these before each flash.
    Vantel::Color fromColor;
    Vantel::Color toColor;

    void showOverlay(POSITION position);
    void showOverlay();

private:
    using ColorHandler = void (HitOverlay::*)(Vantel::Color);

    void Begin(bool centred);
    void Fade(Vantel::Color from, Vantel::Color to, Vantel::Tween::Options options, ColorHandler onStep);
    void FadeColor(ColorHandler onStep);
    void OnColorImageUpdated(Vantel::Color color);
    void OnWhiteImageUpdated(Vantel::Color color);
    void OnColorCenteredImageUpdated(Vantel::Color color);
    void OnTweenInComplete() { Object().SetActive(false); }

    Vantel::Handle<Vantel::Image> colorImage;
    Vantel::Handle<Vantel::Image> colorCenteredImage;
    Vantel::Handle<Vantel::Image> whiteImage;
    Vantel::Color whiteFromColor = Vantel::Color::White.WithAlpha(0.7f);
    Vantel::Color whiteToColor = Vantel::Color::White.WithAlpha(0);
};

} // namespace KavrenTrainer
