/*
 * Tints three images by joining a remembered base colour to an opacity that is given later. The
 * base colours are read from the images once, at creation, and each opacity call writes base
 * colour and new alpha together, so repeated fades never alter the colour itself.
 */
#include "trainer/effects/GlowOverlay.h"

#include "engine/canvas/Image.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace KavrenTrainer {

void GlowOverlay::Describe(Type<GlowOverlay>& type) {
    type.Field("colorOverlay", &GlowOverlay::colorOverlay);
    type.Field("colorGlow", &GlowOverlay::colorGlow);
    type.Field("whiteGlow", &GlowOverlay::whiteGlow);
}
VANTEL_TYPE(GlowOverlay);

// At creation, so that a theme's colour is not overwritten by a later start.
void GlowOverlay::OnCreate() {
    overlayColor = colorOverlay->GetColor();
    glowColor = colorGlow->GetColor();
    whiteGlowColor = whiteGlow->GetColor();
    // Needs the colours captured above. The wash keeps the opacity it was set up with until the
    // first setOverlayVal.
    setGlowVal(0);
}

void GlowOverlay::setGlowVal(float value) {
    colorGlow->SetColor(glowColor.WithAlpha(value));
    whiteGlow->SetColor(whiteGlowColor.WithAlpha(value));
}

void GlowOverlay::setOverlayVal(float value) {
    colorOverlay->SetColor(overlayColor.WithAlpha(value));
}

// The white heart is left out, so it keeps its own colour under every theme.
void GlowOverlay::setColor(Color color) {
    overlayColor = color;
    glowColor = color;
}

} // namespace KavrenTrainer
