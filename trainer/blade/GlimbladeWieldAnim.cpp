/*
 * Plays the drawing of the blade as one routine with overlapping stages: the retracted hilt is
 * tweened into view, the blade extends, the model lowers and comes upright, and a flash covers the
 * moment it is hidden. Moving sets the pace and raises OnAnimComplete at the very end. The other
 * methods act on the same model, glimblade->container, so their order matters.
 */
#include "trainer/blade/GlimbladeWieldAnim.h"

#include "engine/animation/Ease.h"
#include "engine/reflect/Type.h"
#include "engine/routine/EventWait.h"
#include "engine/routine/Wait.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "trainer/blade/Glimblade.h"
#include "trainer/effects/ColorOverlay.h"
#include "trainer/effects/FXManager.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr float INIT_TWEEN_SECONDS = 0.65f;
constexpr float INIT_TWEEN_ROT_DEGREES = 20;
constexpr float INIT_TWEEN_DELAY_SECONDS = 0.25f;
constexpr float INIT_TWEEN_Y_OFFSET = 1.25f;
constexpr float BLADE_EXTEND_DELAY_SECONDS = 0.75f;
constexpr float SHOW_FLASH_DELAY_SECONDS = 0.25f;
constexpr float SABER_RETRACT_DELAY_SECONDS = 0;
constexpr float SABER_RETRACT_TWEEN_SECONDS = 0.9f;
constexpr float SABER_RETRACT_DEGREES = 5;
constexpr float SABER_RETRACT_Y_OFFSET = -1.5f;
constexpr float SABER_RETRACT_Z_OFFSET = -0.75f;

constexpr float HeldOutDegrees = 75;
constexpr float FlashInSeconds = 0.15f;
constexpr float FlashOutSeconds = 0.45f;

} // namespace

VANTEL_TYPE(GlimbladeWieldAnim);

Routine GlimbladeWieldAnim::Moving() {
    Rise();
    co_await Seconds{BLADE_EXTEND_DELAY_SECONDS};
    // The wait is set up before Extend, so that a completion raised during that call isn't missed.
    // By now, 0.75 s in, the rise still has 0.15 s to run (0.25 delay + 0.65 tween = 0.9).
    const EventWait extended{glimblade->OnExtendComplete};
    glimblade->Extend();
    co_await extended;
    Settle();
    co_await Seconds{SHOW_FLASH_DELAY_SECONDS};
    co_await Flashing();
    OnAnimComplete.Raise();
}

void GlimbladeWieldAnim::Rise() {
    Transform& model = *glimblade->container;
    model.Object().SetActive(true);
    glimblade->RetractWithoutAnim();
    // The resting pose has to be in place before the tweens below, which start from the given
    // values and end at the pose they find.
    model.SetLocalEulerAngles({HeldOutDegrees, 0, 0});

    const Tween::Options rise{
        .seconds = INIT_TWEEN_SECONDS, .delay = INIT_TWEEN_DELAY_SECONDS, .ease = Ease::OutCubic, .local = true};
    Tween::MoveFrom(model, {.y = model.LocalPosition().y - INIT_TWEEN_Y_OFFSET}, rise);
    Tween::RotateFrom(model, {.x = INIT_TWEEN_ROT_DEGREES, .z = INIT_TWEEN_ROT_DEGREES}, rise);
}

void GlimbladeWieldAnim::Settle() {
    Transform& model = *glimblade->container;
    const Vec3 held = model.LocalPosition();
    const Tween::Options settle{
        .seconds = SABER_RETRACT_TWEEN_SECONDS, .delay = SABER_RETRACT_DELAY_SECONDS, .local = true};
    Tween::MoveTo(model, {.y = held.y + SABER_RETRACT_Y_OFFSET, .z = held.z + SABER_RETRACT_Z_OFFSET}, settle);
    Tween::RotateTo(model, {.x = SABER_RETRACT_DEGREES}, settle);
}

Routine GlimbladeWieldAnim::Flashing() {
    const EventWait covered{ColorOverlay::OnFadeIn};
    fxManager->colorOverlay->fadeInSeconds = FlashInSeconds;
    fxManager->colorOverlay->fadeOutSeconds = FlashOutSeconds;
    fxManager->colorOverlay->FadeInAndOut();
    co_await covered;

    // Hidden about 0.4 s after Settle began (0.25 + 0.15), with the screen covered, so the model
    // vanishes before its 0.9 s tween is over.
    glimblade->container->Object().SetActive(false);
    const EventWait cleared{ColorOverlay::OnFadeOut};
    co_await cleared;
}

} // namespace KavrenTrainer
