#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Vantel {
class Image;
}

namespace KavrenTrainer {

/// A flash over the whole screen, from a clear `fromColor` to a solid `toColor` and back. Its object is hidden between
/// flashes, and a new one replaces the one that is running.
class ColorOverlay final : public Vantel::Component {
public:
    enum class FadeTypes { FADE_IN, FADE_OUT, FADE_IN_OUT, NONE };

    static void Describe(Vantel::Type<ColorOverlay>& type);

    static inline Vantel::Event<> OnFadeIn;
    static inline Vantel::Event<> OnFadeOut;

    Vantel::Color fromColor{0, 1, 0, 1};
    Vantel::Color toColor = Vantel::Color::White;
    float fadeInSeconds = 0.15f;
    float fadeOutSeconds = 0.45f;
    float sustainSeconds = 0.15f;

    void FadeInAndOut();
    void FadeIn();
    void FadeOut();

private:
    void OnStart() override;
    void Begin(FadeTypes fade);
    void TweenIn();
    void TweenOut();
    void End();
    void OnColorUpdated(Vantel::Color color);
    void OnTweenInComplete();
    void OnTweenOutComplete();

    Vantel::Handle<Vantel::Image> fadeImage; ///< When unset, its own.
    FadeTypes currentFadeType = FadeTypes::NONE;
};

} // namespace KavrenTrainer
