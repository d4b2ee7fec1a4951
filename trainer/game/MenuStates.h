#pragma once

#include "trainer/game/GameState.h"

namespace KavrenTrainer {

class GameManager;

/// Asks for a side, unless the host has chosen one.
class DroidChooserState final : public GameState {
    void OnStart() override;
};

/// Shows the current level and waits for the player.
class StartState final : public GameState {
    void OnStart() override;
};

/// Shows the level list. Coming here gives up a tutorial that was under way.
class LevelSelectState final : public GameState {
public:
    void EnterState(GameManager& owner) override;
};

} // namespace KavrenTrainer
