/*
 * Moves a level through the drawing and putting away of the blade. Each state starts one routine
 * when it starts, waits there for an animation or the droid, and then asks the manager for the
 * next state. That request comes last, because leaving a state ends its routines.
 */
#include "trainer/game/BladeStates.h"

#include "engine/render/Camera.h"
#include "engine/routine/EventWait.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "trainer/blade/GlimbladeRetractAnim.h"
#include "trainer/blade/GlimbladeWieldAnim.h"
#include "trainer/droid/DroidLocomotion.h"
#include "trainer/droid/IdleStates.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/effects/BlastShield.h"
#include "trainer/effects/FXManager.h"
#include "trainer/game/GameManager.h"
#include "trainer/game/LevelStates.h"
#include "trainer/tutorial/TutorialManager.h"

using namespace Vantel;

namespace KavrenTrainer {

Routine GlimbladeExtendState::Opening() {
    // The wait is made before the command runs, so that a centring that completes at once is not
    // missed.
    const EventWait centred{_centring.OnCommandComplete};
    _centring.Execute(*manager->tutorialManager);
    co_await centred;
    co_await manager->fxManager->glimbladeWieldAnim->Playing();

    // The move's routine ends with this state, at once. Its tween carries the droid on to eye level.
    Vec3 atEyeLevel = manager->trainer->GetTransform().Position();
    // Only the height changes: a droid at (1, 0.5, 3) under a camera at height 1.6 is sent to (1,
    // 1.6, 3).
    atEyeLevel.y = Camera::Main()->GetTransform().Position().y;
    StartRoutine(manager->trainer->locomotion->MoveTo(atEyeLevel));
    manager->trainer->SetState<DroidFollow>();
    manager->SetState<PlayState>();
}

Routine GlimbladeExtendFromPauseState::Resuming() {
    co_await manager->fxManager->glimbladeWieldAnim->Playing();
    manager->SetState<PlayState>();
}

Routine GlimbladeRetractBaseState::Retracting() {
    const Handle<GlimbladeRetractAnim> retraction = manager->fxManager->glimbladeRetractAnim;
    // Made before DoAnim, for the same reason as the wait in Opening.
    const EventWait retracted{retraction->OnAnimComplete};
    retraction->DoAnim();
    // The hook runs while the blade is still going in, and nextState only when it is away. At the
    // end of a level the shield therefore rises during the retraction, and EndState follows it.
    onStart();
    co_await retracted;
    nextState();
}

void EndTransitionState::onStart() {
    Scenes::Find<BlastShield>()->RaiseBlastShield();
}

void EndTransitionState::nextState() {
    manager->SetState<EndState>();
}

} // namespace KavrenTrainer
