/*
 * Moves, turns and fires the droid, one timed step of the script per routine. The routines start a
 * tween, a light or a laser on the shared `trainer`, then wait for a fixed time or for an event,
 * which need not be the end of what they started. A shot can first run a warning command of its
 * own on the same manager. Its result goes into the manager's `persistentPlayerData`, which the
 * verdict prompt and the final score read later.
 */
#include "trainer/tutorial/DroidCommands.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/routine/EventWait.h"
#include "engine/routine/Wait.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "trainer/droid/Droid3DSounds.h"
#include "trainer/droid/DroidSounds.h"
#include "trainer/droid/Laser.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/effects/FXManager.h"
#include "trainer/game/GameManager.h"
#include "trainer/tutorial/TutorialManager.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

// In seconds. A glide starts fast and settles slowly, so the script goes on before it is over.
constexpr float CentreGlide = 1.5f;
constexpr float CentreWait = 0.5f;
constexpr float MoveGlide = 2.5f;
constexpr float MoveWait = 1.5f;
constexpr float TurnTime = 0.5f;
constexpr float WarmUpTime = 0.5f;
// The longest wait for the light to report that it is done, 0.6 s. A light that never reports
// would otherwise hold up the script for good.
constexpr float LongestLight = WarmUpTime + 0.1f;
constexpr float AfterShotWarning = 0.75f;

constexpr int FacingForward = 1;

// Stops the object's tweens first, so that two of them never pull it to different places. The
// target is worked out once, from where the camera looks now: a player who turns away during the
// glide does not drag the droid along.
void Glide(TrainerDroid& droid, Vec3 screenPoint, float seconds) {
    Tween::Stop(droid.Object());
    const Vec3 target = Camera::Main()->ScreenToWorld(screenPoint);
    Tween::MoveTo(droid.GetTransform(), Tween::Axes::Of(target), {.seconds = seconds});
}

} // namespace

Routine DroidCenterCommand::Performing() {
    const Handle<TrainerDroid> droid = _tutorial->gameManager->trainer;
    droid->sounds->PlayClip(DroidSounds::DROID_MOVE);
    // The shares become pixels while the depth is multiplied by 1: on a screen of 1000 by 2000,
    // the usual place is (500, 1236, 2.5).
    Glide(*droid, _place * Vec3{Screen::Size(), 1}, CentreGlide);
    co_await _tutorial->DoDelay(CentreWait);
}

Routine DroidMoveCommand::Performing() {
    co_await _tutorial->DoDelay(preDelay);
    // Measured from the usual place and not from where the droid is now, so moves do not add up.
    // On a screen 1000 pixels wide, -500 ends at x = 0, and 1100 after it ends at x = 1600, beyond
    // the right edge.
    const Vec2 usual = Screen::Size() * Vec2{0.5f, DroidCenterCommand::UsualHeight};
    Glide(*_tutorial->gameManager->trainer, {usual.x + horizontalTranslation, usual.y, DroidCenterCommand::UsualDepth},
          MoveGlide);
    co_await _tutorial->DoDelay(MoveWait);
}

Routine DroidRotateTowardsCommand::Performing() {
    const Handle<TrainerDroid> droid = _tutorial->gameManager->trainer;
    // This also ends a glide still under way, such as that of a move, which has run for 1.5 of its
    // 2.5 seconds when its command completes. The droid then stands still, so the direction worked
    // out next stays right.
    Tween::Stop(droid->Object());
    Tween::RotateTo(droid->GetTransform(), Tween::Axes::Of(EulerAngles(droid->FacingPlayer())), {.seconds = TurnTime});
    co_await _tutorial->DoDelay(TurnTime);
}

Routine DroidIndicatorCommand::Performing() {
    using Sound = Droid3DSounds::SOUNDS;
    const Handle<TrainerDroid> droid = _tutorial->gameManager->trainer;
    const Handle<DroidIndicators> indicators = droid->GetComponent<DroidIndicators>();
    indicators->changeFacingSide(FacingForward);
    co_await _tutorial->DoDelay(preDelay);

    // Made before `Indicate`, so that the event cannot be raised before anyone listens.
    const EventWait lightComplete{indicators->OnLightComplete};
    indicators->Indicate(indicatorPosition, indicatorType, WarmUpTime);
    droid->sounds3D->PlaySound(indicatorType == INDICATOR::SHOT ? Sound::SHOT_INDICATOR : Sound::INDICATOR,
                               indicatorPosition);
    co_await lightComplete.Within(LongestLight);
    co_await _tutorial->DoDelay(postDelay);
}

DroidShotCommand::DroidShotCommand(SHOT_POSITION side, bool warn, bool manual, float before, float after)
    : shotPosition(side),
      showIndicator(warn),
      manualBlockRequired(manual),
      preDelay(before),
      postDelay(after),
      _warning(INDICATOR::SHOT, side, 0, AfterShotWarning) {}

Routine DroidShotCommand::Performing() {
    _tutorial->gameManager->trainer->GetComponent<DroidIndicators>()->changeFacingSide(FacingForward);
    co_await _tutorial->DoDelay(preDelay);
    if (showIndicator) {
        // The warning runs as a routine of its own, and only this wait hears it complete: the
        // manager listens to the script's current command, so the script does not move on. With
        // 0.5 s before, the shot leaves at most about 1.85 s after the start: 0.5, up to 0.6 for
        // the light, then 0.75.
        const EventWait warned{_warning.OnCommandComplete};
        _warning.Execute(*_tutorial);
        co_await warned;
    }
    co_await Firing();
    co_await _tutorial->DoDelay(postDelay);
}

Routine DroidShotCommand::Firing() {
    const bool right = shotPosition == SHOT_POSITION::RIGHT;
    const std::string muzzle = std::string{"ShotPoint_Front"} + (right ? "Right" : "Left");
    const Handle<Laser> laser = _tutorial->gameManager->trainer->Fire(right ? 1.0f : -1.0f, muzzle);
    laser->executeHitAction = false;

    // The listener goes with this routine, so a shot that a pause has left in flight is not counted.
    const Tracked listening;
    laser->OnTargetReached.Add(&listening, [&](bool blocked) { Count(blocked, laser->GetTransform().Position()); });
    // Waits for the laser to be gone and not for the hit, so a shot that never reaches its target
    // still lets the script go on, uncounted.
    co_await Until{[&] { return !laser; }};
}

// Adds one to `shotsTaken` and one to either `blocksMade` or `playerHits`, so the last two always
// sum to the first. When no manual block is required, even an unblocked shot counts as a block.
// `recentHits` rises with `playerHits` but is cleared separately, after a verdict.
void DroidShotCommand::Count(bool blocked, Vec3 place) {
    PersistentPlayerData& counts = _tutorial->persistentPlayerData;
    FXManager& effects = *_tutorial->gameManager->fxManager;
    ++counts.shotsTaken;
    if (blocked || !manualBlockRequired) {
        ++counts.blocksMade;
        effects.HandleLaserBlocked(place, GuardFor(shotPosition));
    } else {
        ++counts.playerHits;
        ++counts.recentHits;
        effects.HandleHitTaken(shotPosition);
    }
}

} // namespace KavrenTrainer
