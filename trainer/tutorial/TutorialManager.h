#pragma once

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "trainer/theme/Theme.h"
#include "trainer/tutorial/TutorialData.h"

namespace KavrenTrainer {

class GameManager;
class ITutorialCommand;
class Prompt;
class ThemeController;

/// What the player has done so far in the tutorial.
struct PersistentPlayerData {
    int playerHits = 0;
    int shotsTaken = 0;
    int blocksMade = 0;
    int recentHits = 0;
};

/// Runs a tutorial's script, one command after another, and then ends the level. The game's states also borrow it to
/// run single commands.
class TutorialManager final : public Vantel::Component {
public:
    static constexpr int NoCommand = -1;

    static void Describe(Vantel::Type<TutorialManager>& type);

    /// Where the script stands. Set it to `NoCommand` to make the next tutorial start afresh.
    static inline int currentCommandIndex = NoCommand;

    Vantel::Event<> OnDelayComplete;

    Vantel::Handle<Prompt> prompt;
    Vantel::Handle<GameManager> gameManager;
    TutorialData data;
    PersistentPlayerData persistentPlayerData;

    /// Runs the script from its start or, after a `Stop`, from the command that was cut short.
    void InitTutorialLevel(TutorialData::Script script);
    /// Ends the running command as if it had never begun, and takes the prompt away.
    void Stop();

    /// Raises `OnDelayComplete` after that many seconds. Awaiting the result waits for this delay and no other.
    Vantel::RoutineHandle DoDelay(float delayTime);
    void updateProgression();

private:
    void OnStart() override;
    void OnStep() override;
    void HandleThemeChanged(THEME theme);
    bool HasNextCommand() const;
    void RunNextCommand();
    void ReleaseCommand();
    void HandleCommandComplete();
    void HandleAllCommandsComplete();

    Vantel::Handle<ThemeController> themeController;
    TutorialData::Script currentCommands;
    Vantel::Shared<ITutorialCommand> currentExecutingCommand;
    /// The process's, as the index is: a script that goes on in a later opening of the module needs its counts too.
    static inline PersistentPlayerData _countsBeforeCommand;
};

} // namespace KavrenTrainer
