#pragma once

#include "trainer/game/GameState.h"
#include "trainer/tutorial/DroidCommands.h"

namespace KavrenTrainer {

/// Opens a level: calls the droid into view, draws the blade, and plays.
class GlimbladeExtendState final : public GameState {
    void OnStart() override { StartRoutine(Opening()); }
    Vantel::Routine Opening();

    DroidCenterCommand _centring{0.65f, 0.6f, 3.5f};
};

/// Draws the blade again after a pause, and plays on.
class GlimbladeExtendFromPauseState final : public GameState {
    void OnStart() override { StartRoutine(Resuming()); }
    Vantel::Routine Resuming();
};

/// A state that lasts as long as the blade takes to be put away.
class GlimbladeRetractBaseState : public GameState {
protected:
    virtual void onStart() {}
    virtual void nextState() {}

private:
    void OnStart() override { StartRoutine(Retracting()); }
    Vantel::Routine Retracting();
};

/// Closes a level: puts the blade away and raises the shield.
class EndTransitionState final : public GlimbladeRetractBaseState {
    void onStart() override;
    void nextState() override;
};

} // namespace KavrenTrainer
