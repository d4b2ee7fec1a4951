/*
 * Runs a full-screen flash as one or two colour tweens. Each public call shows the object and
 * records the kind of fade, and the end of a tween reads that kind to choose between fading out
 * and hiding. The events are static, so a listener hears every overlay and not just one.
 */
#include "trainer/effects/ColorOverlay.h"

#include "engine/animation/Ease.h"
#include "engine/canvas/Image.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tween.h"

using namespace Vantel;

namespace KavrenTrainer {

void ColorOverlay::Describe(Type<ColorOverlay>& type) {
    type.Field("fromColor", &ColorOverlay::fromColor);
    type.Field("toColor", &ColorOverlay::toColor);
    type.Field("fadeInSeconds", &ColorOverlay::fadeInSeconds);
    type.Field("fadeOutSeconds", &ColorOverlay::fadeOutSeconds);
    type.Field("sustainSeconds", &ColorOverlay::sustainSeconds);
    type.Field("fadeImage", &ColorOverlay::fadeImage);
}
VANTEL_TYPE(ColorOverlay);

void ColorOverlay::OnStart() {
    // An image may be set already, by the scene or by a flash that began before this ran. Hiding
    // the object then would cut that flash off.
    if (fadeImage) return;
    fadeImage = GetComponent<Image>();
    Object().SetActive(false);
}

void ColorOverlay::FadeInAndOut() {
    Begin(FadeTypes::FADE_IN_OUT);
    TweenIn();
}

void ColorOverlay::FadeIn() {
    Begin(FadeTypes::FADE_IN);
    TweenIn();
}

void ColorOverlay::FadeOut() {
    Begin(FadeTypes::FADE_OUT);
    TweenOut();
}

void ColorOverlay::Begin(FadeTypes fade) {
    if (!fadeImage) fadeImage = GetComponent<Image>();
    Object().SetActive(true);
    currentFadeType = fade;
    // Whatever alphas were configured, a fade runs between fully clear and fully solid; only the
    // hues are free.
    toColor.a = 1;
    fromColor.a = 0;
}

void ColorOverlay::TweenIn() {
    // Clears what the last flash left on the image, before the first update of the new tween.
    OnColorUpdated(Color::Clear);
    // Otherwise the tween of a running flash would go on writing to the same image.
    Tween::Stop(Object());
    Tween::Value(
        Object(), fromColor, toColor,
        {.seconds = fadeInSeconds, .ease = Ease::OutSine, .onComplete = WhileAlive([this] { OnTweenInComplete(); })},
        WhileAlive([this](Color color) { OnColorUpdated(color); }));
}

void ColorOverlay::TweenOut() {
    // Only the double fade holds its solid colour. With the default times it lasts 0.15 + 0.15 +
    // 0.45 = 0.75 seconds.
    const float delay = currentFadeType == FadeTypes::FADE_IN_OUT ? sustainSeconds : 0;
    Tween::Stop(Object());
    Tween::Value(Object(), toColor, fromColor,
                 {.seconds = fadeOutSeconds, .delay = delay, .ease = Ease::OutSine, .onComplete = WhileAlive([this] {
                                                                                        OnTweenOutComplete();
                                                                                    })},
                 WhileAlive([this](Color color) { OnColorUpdated(color); }));
}

void ColorOverlay::End() {
    Object().SetActive(false);
    currentFadeType = FadeTypes::NONE;
}

void ColorOverlay::OnColorUpdated(Color color) {
    fadeImage->SetColor(color);
}

void ColorOverlay::OnTweenInComplete() {
    OnFadeIn.Raise();
    // A plain fade in ends by hiding the object, so the solid colour does not stay on the screen.
    currentFadeType == FadeTypes::FADE_IN_OUT ? TweenOut() : End();
}

void ColorOverlay::OnTweenOutComplete() {
    OnFadeOut.Raise();
    End();
}

} // namespace KavrenTrainer
