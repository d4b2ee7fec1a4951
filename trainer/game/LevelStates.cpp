/*
 * Runs a level from start through pause to result, as states that the manager swaps. Play either
 * hands a tutorial script to the tutorial manager or starts a routine that shows the prompt and
 * then sets the droid moving. Pause quiets both of those sources before its menu appears, and the
 * end state owns the result screen until it exits.
 */
#include "trainer/game/LevelStates.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/reflect/Enum.h"
#include "engine/routine/EventWait.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scenes.h"
#include "trainer/blade/Glimblade.h"
#include "trainer/blade/GlimbladeRetractAnim.h"
#include "trainer/droid/IdleStates.h"
#include "trainer/droid/SimpleMovement.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/effects/BlastShield.h"
#include "trainer/effects/FXManager.h"
#include "trainer/game/AnalyticsController.h"
#include "trainer/game/GameManager.h"
#include "trainer/game/MenuStates.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/player/Player.h"
#include "trainer/screens/LevelComplete.h"
#include "trainer/screens/UIManager.h"
#include "trainer/theme/Theme.h"
#include "trainer/theme/ThemeController.h"
#include "trainer/tutorial/TutorialData.h"
#include "trainer/tutorial/TutorialManager.h"

using namespace Vantel;

namespace KavrenTrainer {

using enum UIManager::UIScreen;

void PlayState::OnStart() {
    const Shared<DifficultyLevel> level = manager->difficulty->current();
    // The order matters: a missing level is caught before it is read, and `StartTutorial`, which
    // loads the HUD and starts the script, runs only for a tutorial.
    if (!level || (level->isTutorial && !StartTutorial(level->level))) {
        manager->glimblade->Retract();
        manager->SetState<LevelSelectState>();
        return;
    }
    if (!level->isTutorial) StartRoutine(StartingAttack(level->introPrompt));

    const Handle<BlastShield> shield = Scenes::Find<BlastShield>();
    // A shield that is already active is left as it is, so resuming a level does not set it up
    // again.
    if (!shield->IsActive()) shield->Init();
}

void PlayState::OnStep() {
    if (_prompting && Input::KeyPressed(Key::Escape)) manager->ForcePause();
}

bool PlayState::StartTutorial(int level) {
    TutorialData::Script script;
    try {
        // Levels count from 1 and scripts from 0, so level 1 takes script 0. Level 0 would wrap
        // round to the largest unsigned number.
        script = manager->tutorialManager->data.GetCommandsForLevel(static_cast<unsigned>(level) - 1);
    } catch (const std::out_of_range& missing) {
        Log::Error(missing.what());
        return false;
    }
    manager->ui->LoadScreen(HUD);
    manager->tutorialManager->InitTutorialLevel(std::move(script));
    return true;
}

// The prompt is taken by value because the routine outlives the call that starts it; a reference
// could dangle.
Routine PlayState::StartingAttack(std::string introPrompt) {
    TutorialManager::currentCommandIndex = TutorialManager::NoCommand;
    if (const std::optional<THEME_ASSET> message = ParseEnum<THEME_ASSET>(introPrompt)) {
        _intro.emplace(manager->theme->GetMessage(*message));
        // The wait is set up before the prompt is executed, so that a completion raised during
        // `Execute` is not missed.
        const EventWait dismissed{_intro->OnCommandComplete};
        _intro->Execute(*manager->tutorialManager);
        _prompting = true;
        co_await dismissed;
        _prompting = false;
    } else if (!introPrompt.empty()) {
        // A name that matches no message costs only the prompt: the attack below starts all the
        // same.
        Log::Error("The level's intro prompt names no message: [{}]", introPrompt);
    }
    manager->trainer->SetState<SimpleMovement>();
    manager->ui->LoadScreen(HUD);
}

void PauseState::EnterState(GameManager& owner) {
    GameState::EnterState(owner);
    AnalyticsController::logGamePauseEvent();
}

Routine PauseState::Pausing() {
    const Shared<DifficultyLevel> level = manager->difficulty->current();
    // The droid is sent to idle unless a tutorial is under way. A missing level counts as an
    // ordinary one.
    if (!level || !level->isTutorial) manager->trainer->SetState<DroidIdle>();
    manager->tutorialManager->Stop();
    // The menu waits until the blade's retraction has finished playing.
    co_await manager->fxManager->glimbladeRetractAnim->Playing();
    manager->ui->LoadScreen(PAUSE);
}

void EndState::OnStart() {
    manager->trainer->SetState<DroidIdle>();
    _endScreen = manager->ui->LoadScreen(WIN);
    _endScreen->GetComponent<LevelComplete>()->TallyStars(manager->player->Stars());
}

void EndState::ExitState() {
    // The handle is empty if the state is left before `OnStart` has loaded the screen.
    if (_endScreen) _endScreen->Destroy();
    GameState::ExitState();
}

} // namespace KavrenTrainer
