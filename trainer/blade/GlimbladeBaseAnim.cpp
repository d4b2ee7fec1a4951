/*
 * Gives the blade's scripted movements a common start: dress the blade, stop whatever still moves
 * it, put it back in place, and only then run the subclass's Moving as a routine. At each step the
 * blade is also brought back to the camera.
 */
#include "trainer/blade/GlimbladeBaseAnim.h"

#include "engine/reflect/Type.h"
#include "engine/routine/EventWait.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "trainer/blade/Glimblade.h"
#include "trainer/blade/GlimbladeRetractAnim.h"
#include "trainer/blade/GlimbladeWieldAnim.h"
#include "trainer/effects/ColorOverlay.h"
#include "trainer/effects/FXManager.h"
#include "trainer/theme/Theme.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {

void GlimbladeBaseAnim::Describe(Type<GlimbladeBaseAnim>& type) {
    type.Field("fxManager", &GlimbladeBaseAnim::fxManager);
    type.Field("glimblade", &GlimbladeBaseAnim::glimblade);
}

void GlimbladeBaseAnim::OnStep() {
    glimblade->AlignToCamera();
}

void GlimbladeBaseAnim::DoAnim() {
    const THEME theme = fxManager->themeController->CurrentTheme;
    // Under any other theme the blade keeps its last look.
    if (theme == THEME::KAVREN || theme == THEME::DRAVIK) {
        glimblade->SetSkin(theme == THEME::KAVREN ? Glimblade::Skin::KAVREN : Glimblade::Skin::DRAVIK);
        fxManager->colorOverlay->fromColor = theme == THEME::KAVREN ? KavrenTint : DravikTint;
    }
    fxManager->glimbladeWieldAnim->StopAllRoutines();
    fxManager->glimbladeRetractAnim->StopAllRoutines();
    // Tweens are stopped separately from the routines that began them, or one could pull the
    // container away after the reset.
    Tween::Stop(glimblade->container->Object());
    glimblade->ResetPosition();
    StartRoutine(Moving());
}

Routine GlimbladeBaseAnim::Playing() {
    // Made before the movement starts, so that an early completion is not missed.
    const EventWait complete{OnAnimComplete};
    DoAnim();
    co_await complete;
}

} // namespace KavrenTrainer
