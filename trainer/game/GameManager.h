#pragma once

#include <string>

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "trainer/levels/LevelProgress.h"
#include "trainer/widgets/QuitGame.h"

namespace Vantel {
class Template;
}

namespace KavrenTrainer {

class AnalyticsController;
class DifficultyManager;
class FXManager;
class GameState;
class Glimblade;
class Player;
class PlayerProgression;
class ResourceLoader;
class ThemeController;
class TrainerDroid;
class TutorialManager;
class UIManager;

/// Runs the blade-training game: starts it from the host's settings, holds its parts together, and keeps the one
/// current `GameState`. The screens move the game on through it, and every way out of the module is `QuitGame`.
class GameManager final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<GameManager>& type);

    /// Cleared by the start screen, which welcomes a player back only once.
    static inline bool firstTimeShowingScreen = true;
    /// Set by a pick from the level list, and cleared by the start screen.
    bool levelSelected = false;

    Vantel::Handle<TrainerDroid> trainer;
    Vantel::Handle<Player> player;
    Vantel::Handle<Glimblade> glimblade;
    Vantel::Handle<FXManager> fxManager;
    Vantel::Handle<AnalyticsController> analytics;
    Vantel::Handle<DifficultyManager> difficulty;
    Vantel::Handle<TutorialManager> tutorialManager;
    Vantel::Handle<PlayerProgression> progression;
    Vantel::Handle<ResourceLoader> resourceLoader;
    Vantel::Handle<ThemeController> theme;
    Vantel::Handle<UIManager> ui;

    /// Empty before start-up.
    Vantel::Handle<GameState> State() const { return state; }

    /// Leaves the current state and enters a new `T`, whose start step follows unless it is left first.
    template <class T>
    Vantel::Handle<T> SetState() {
        LeaveState();
        const Vantel::Handle<T> next = Object().AddComponent<T>();
        state = next;
        next->EnterState(*this);
        return next;
    }

    /// Readies the player, the droid and the blade for a level, and enters `DroidChooserState`.
    void Init();

    /// Pauses, or plays on if the game is paused. Neither of these does anything once the level is ending.
    void Pause();
    void ForcePause();

    void RestartLevel();
    /// Does nothing on the last level of the table.
    void NextLevel();
    void SetDifficulty(int phase, int level, bool selected);
    /// Tells the host once, however often it is called.
    void QuitGame();

    /// The player's record of the level that follows the given one in the table, or else a record of zeros.
    LevelProgress nextProgressFromProgress(int phase, int level) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void StartUp();
    void Fail(const std::string& reason);
    void HandleFocusChanged(bool focused);
    void HandleThemeFailed(const std::string& reason);
    void LeaveState();

    Vantel::Shared<Vantel::Template> _droidTemplate;
    Vantel::Shared<Vantel::Template> _playerTemplate;
    Vantel::Handle<GameState> state;
    bool _quitting = false;
};

} // namespace KavrenTrainer
