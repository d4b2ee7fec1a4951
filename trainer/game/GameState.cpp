/*
 * Ties a state to its manager on entry, and on exit disables it and ends its routines before
 * destroying it.
 */
#include "trainer/game/GameState.h"

#include "trainer/game/GameManager.h"

using namespace Vantel;

namespace KavrenTrainer {

void GameState::EnterState(GameManager& owner) {
    manager = &owner;
}

void GameState::ExitState() {
    SetEnabled(false);
    StopAllRoutines();
    Destroy();
}

} // namespace KavrenTrainer
