/*
 * Keeps the owner and the time of entry for the derived states, and on leaving removes only this
 * component, not the droid's object.
 */
#include "trainer/droid/DroidState.h"

#include "engine/runtime/Clock.h"
#include "trainer/droid/TrainerDroid.h"

using namespace Vantel;

namespace KavrenTrainer {

void DroidState::EnterState(TrainerDroid& owner) {
    droid = &owner;
    startTime = Clock::Now();
}

void DroidState::ExitState() {
    SetEnabled(false);
    StopAllRoutines();
    Destroy();
}

} // namespace KavrenTrainer
