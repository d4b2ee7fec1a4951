#pragma once

#include "engine/scene/Component.h"

namespace KavrenTrainer {

class GameManager;

/// One stage of the game's flow: a component on the manager's object for as long as it is current. Its `OnStart` is
/// its start step. Whatever it waits for, it waits for in a routine, so that leaving it ends the wait.
class GameState : public Vantel::Component {
public:
    virtual void EnterState(GameManager& owner);
    /// From here on the state does nothing more, although it lives to the end of the frame.
    virtual void ExitState();

protected:
    Vantel::Handle<GameManager> manager;
};

} // namespace KavrenTrainer
