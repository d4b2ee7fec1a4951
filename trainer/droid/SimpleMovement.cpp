/*
 * Fills the time between attacks with random moves and pauses, then hands the droid over to a
 * pattern. Without a current level it starts nothing, and the droid stays in this state.
 */
#include "trainer/droid/SimpleMovement.h"

#include "engine/routine/Wait.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"
#include "trainer/droid/DroidLocomotion.h"
#include "trainer/droid/DroidPattern.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"

using namespace Vantel;

namespace KavrenTrainer {

void SimpleMovement::OnStart() {
    if (const Shared<DifficultyLevel> level = manager()->difficulty->current()) StartRoutine(Roaming(level));
}

Routine SimpleMovement::Roaming(Shared<DifficultyLevel> level) {
    const float attackTime = level->attackDelay.random();
    // Checked only between rounds, so a move or pause is never cut short: with 3 seconds drawn, a
    // one-second pause begun at 2.9 delays the attack to 3.9.
    while (Clock::Now() - startTime <= attackTime) {
        if (Random::Value() < level->chanceOfMovementBetweenAttacks) {
            const float distance = DroidLocomotion::Orbit.random();
            co_await droid->locomotion->MoveTo(droid->locomotion->NextPlace(*level, distance));
        }
        co_await Seconds{level->movementDelay.random()};
    }
    // Must come last, since leaving this state stops this very routine.
    droid->SetState<DroidPattern>();
}

} // namespace KavrenTrainer
