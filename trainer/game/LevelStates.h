#pragma once

#include <optional>
#include <string>

#include "trainer/game/GameState.h"
#include "trainer/tutorial/PromptCommands.h"

namespace KavrenTrainer {

class GameManager;

/// Starts or resumes the level: the tutorial's script, or the droid's attack after the level's prompt. The script or
/// the droid ends it. A level that cannot be played leads to the level list. The level's prompt comes before the HUD,
/// so while it is up the back key pauses here, as it would on the HUD.
class PlayState final : public GameState {
    void OnStart() override;
    void OnStep() override;
    bool StartTutorial(int level);
    Vantel::Routine StartingAttack(std::string introPrompt);

    std::optional<ShowPromptCommand> _intro;
    bool _prompting = false;
};

/// Stops the droid or the script, puts the blade away, and shows the pause menu.
class PauseState final : public GameState {
public:
    void EnterState(GameManager& owner) override;

private:
    void OnStart() override { StartRoutine(Pausing()); }
    Vantel::Routine Pausing();
};

/// Shows the level's result, which goes when the state does.
class EndState final : public GameState {
public:
    void ExitState() override;

private:
    void OnStart() override;

    Vantel::Handle<Vantel::SceneObject> _endScreen;
};

} // namespace KavrenTrainer
