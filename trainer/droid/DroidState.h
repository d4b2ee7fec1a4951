#pragma once

#include "trainer/game/GameComponent.h"

namespace KavrenTrainer {

class TrainerDroid;

/// What the droid is doing: a component on its object for as long as that lasts. Leaving a state stops its routines at
/// once, but the tweens that they began run to their end.
class DroidState : public GameComponent {
public:
    virtual void EnterState(TrainerDroid& owner);
    virtual void ExitState();

protected:
    Vantel::Handle<TrainerDroid> droid;
    double startTime = 0;
};

} // namespace KavrenTrainer
