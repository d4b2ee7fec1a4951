/*
 * Plays a flash in one of two layouts: a coloured and a white image along an edge, or a single
 * centred image. Both overloads first call Begin, which shows the right images and stops the old
 * flash, and then start their fades. The colour fade runs in both layouts, and its completion
 * hides the whole object again.
 */
#include "trainer/effects/HitOverlay.h"

#include <functional>

#include "engine/animation/Ease.h"
#include "engine/canvas/Image.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr float ColorSeconds = 1;
// Shorter than the colour fade on purpose of order: the object is hidden when the colour fade
// completes, so a longer white fade would be cut off.
constexpr float WhiteSeconds = 0.5f;

} // namespace

void HitOverlay::Describe(Type<HitOverlay>& type) {
    type.Field("colorImage", &HitOverlay::colorImage);
    type.Field("colorCenteredImage", &HitOverlay::colorCenteredImage);
    type.Field("whiteImage", &HitOverlay::whiteImage);
    type.Field("whiteFromColor", &HitOverlay::whiteFromColor);
    type.Field("whiteToColor", &HitOverlay::whiteToColor);
}
VANTEL_TYPE(HitOverlay);

void HitOverlay::showOverlay(POSITION position) {
    Begin(false);
    Vec2 anchorMin = GetRect().AnchorMin();
    Vec2 anchorMax = GetRect().AnchorMax();
    // Both x anchors meet on the chosen edge, 0 for left and 1 for right. The y anchors stay those
    // of this object's own rectangle.
    if (position == POSITION::LEFT) anchorMin.x = anchorMax.x = 0;
    if (position == POSITION::RIGHT) anchorMin.x = anchorMax.x = 1;
    for (const Handle<Image>& image : {colorImage, whiteImage}) {
        image->GetRect().SetAnchorMin(anchorMin);
        image->GetRect().SetAnchorMax(anchorMax);
    }
    FadeColor(&HitOverlay::OnColorImageUpdated);
    Fade(whiteFromColor, whiteToColor, {.seconds = WhiteSeconds}, &HitOverlay::OnWhiteImageUpdated);
}

void HitOverlay::showOverlay() {
    Begin(true);
    FadeColor(&HitOverlay::OnColorCenteredImageUpdated);
}

void HitOverlay::Begin(bool centred) {
    Object().SetActive(true);
    colorCenteredImage->Object().SetActive(centred);
    colorImage->Object().SetActive(!centred);
    whiteImage->Object().SetActive(!centred);
    // This has to come before the new fades, which run on the same object. An old fade left
    // running would hide the object at its own end: 0.6 seconds into a flash that began 0.4
    // seconds after it.
    Tween::Stop(Object());
}

void HitOverlay::Fade(Color from, Color to, Tween::Options options, ColorHandler onStep) {
    options.ease = Ease::OutQuad;
    // The bound handler holds a bare `this`, hence the WhileAlive wrapper, as for the completion
    // in FadeColor.
    Tween::Value(Object(), from, to, std::move(options), WhileAlive(std::bind_front(onStep, this)));
}

void HitOverlay::FadeColor(ColorHandler onStep) {
    Fade(fromColor, toColor, {.seconds = ColorSeconds, .onComplete = WhileAlive([this] { OnTweenInComplete(); })},
         onStep);
}

void HitOverlay::OnColorImageUpdated(Color color) {
    colorImage->SetColor(color);
}

void HitOverlay::OnWhiteImageUpdated(Color color) {
    whiteImage->SetColor(color);
}

void HitOverlay::OnColorCenteredImageUpdated(Color color) {
    colorCenteredImage->SetColor(color);
}

} // namespace KavrenTrainer
