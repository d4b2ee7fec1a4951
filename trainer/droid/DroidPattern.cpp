/*
 * Runs one attack of the droid: it draws a list of aims, announces them if the level asks for it,
 * fires them in order with chances to move in between, and hands over to SimpleMovement. OnStart
 * prepares the shared data and starts Attacking, which awaits the other routines one by one, so
 * their steps don't overlap. Without a current level no routine is started.
 */
#include "trainer/droid/DroidPattern.h"

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/routine/Wait.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Strings.h"
#include "engine/scene/Transform.h"
#include "trainer/droid/Droid3DSounds.h"
#include "trainer/droid/DroidIndicators.h"
#include "trainer/droid/DroidLocomotion.h"
#include "trainer/droid/SimpleMovement.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/levels/Range.h"
#include "trainer/player/Sides.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr Range Aim{-0.2, 0.2};
/// Far beyond any playable pattern. It keeps a mistaken setting from using up the memory.
constexpr int MaxShots = 1000;
/// How much nearer or further a move may take the droid, in metres.
constexpr Range DistanceChange{-1, 1};

// In seconds.
constexpr float BeforeAnnouncement = 0.5f;
// Longer than the 0.45 s in which a full light fades, so that flashes on the same side stay apart.
constexpr float AnnouncementBeat = 0.6f;
constexpr float AfterWarning = 0.2f;
constexpr float AfterPattern = 0.4f;

} // namespace

void DroidPattern::OnStart() {
    difficulty = manager()->difficulty->current();
    if (!difficulty) return;
    indicator = GetComponent<DroidIndicators>();
    // A draw of 2.4 gives 2 shots; 0 is allowed and leaves a pattern that only waits and may move.
    shots.resize(Clamp(RoundToInt(difficulty->patternLength.random()), 0, MaxShots));
    // The aims are drawn up front, so that Announcing and Firing give the same sides for the same
    // shots.
    for (float& aim : shots) aim = Aim.random();
    StartRoutine(Attacking());
}

Routine DroidPattern::Attacking() {
    indicator->changeFacingSide(Random::Range(1, 4));
    if (difficulty->patternVisual || difficulty->patternAudio) co_await Announcing();
    // A chance of 0 never passes, as the comparison is strict.
    if (difficulty->chanceOfMovementAfterPattern > Random::Value()) {
        Log::Info("Moving after pattern!");
        co_await droid->locomotion->MoveTo(getPosition());
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
        if (i > 0 && difficulty->chanceOfMovementBetweenShots > Random::Value()) co_await Dodging();
        co_await Firing(shots[i]);
    }
    co_await Seconds{AfterPattern};
    droid->SetState<SimpleMovement>();
}

Routine DroidPattern::Announcing() {
    co_await Seconds{BeforeAnnouncement};
    for (const float aim : shots) {
        if (difficulty->patternAudio) droid->sounds3D->PlaySound(Droid3DSounds::SOUNDS::INDICATOR, SideOfAim(aim));
        if (difficulty->patternVisual) indicator->Indicate(SideOfAim(aim), INDICATOR::PATTERN, 0);
        co_await Seconds{AnnouncementBeat};
    }
    // Three shots make an announcement of 0.5 + 3 x 0.6 = 2.3 s before this pause.
    if (!shots.empty()) co_await Seconds{static_cast<float>(difficulty->timeAfterIndicator)};
}

Routine DroidPattern::Firing(float aim) {
    const auto warning = static_cast<float>(difficulty->shotAudioDelay);
    Log::Info("Warning of a shot from the {}", SideOfAim(aim) == SHOT_POSITION::LEFT ? "left" : "right");
    droid->sounds3D->PlaySound(Droid3DSounds::SOUNDS::SHOT_INDICATOR, SideOfAim(aim));
    const Handle<SceneObject> mount = indicator->Indicate(SideOfAim(aim), INDICATOR::SHOT, warning);
    co_await Seconds{warning + AfterWarning};
    // A mount named Indicator_Left, say, would give ShotPoint_Left; one without that prefix would
    // pass its name unchanged.
    droid->Fire(aim, Strings::ReplaceAll(mount->Name(), "Indicator_", "ShotPoint_"));
    co_await Seconds{static_cast<float>(difficulty->afterShotDelay)};
}

Routine DroidPattern::Dodging() {
    // RotateTo ends after 0.25 s of its 0.5 s turn, so the move begins while the turn's tween is
    // still running.
    if (Random::Value() > 0.5f) co_await droid->locomotion->RotateTo({0, Random::Range(0.0f, 360.0f), 0});
    co_await droid->locomotion->MoveTo(getPosition());
}

Vec3 DroidPattern::getPosition() const {
    constexpr Range Limits = DroidLocomotion::Orbit;
    const float present = glm::distance(GetTransform().Position(), Camera::Main()->GetTransform().Position());
    // At 3.5 m a change of +1 gives 4.5, which is held to 4.
    const float distance = Clamp(present + DistanceChange.random(), Limits.minf(), Limits.maxf());
    return droid->locomotion->NextPlace(*difficulty, distance);
}

} // namespace KavrenTrainer
