/*
 * Steps through a script by running a command, waiting for its completion event and then running
 * the next. `currentCommandIndex` names the command that is running or, between runs, the last one
 * completed; it is static, as is the copy of the counts taken before each command, so a stopped
 * script can resume in another instance. `Stop` steps both back by one command, and finishing the
 * script resets the index.
 */
#include "trainer/tutorial/TutorialManager.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "trainer/droid/IdleStates.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/game/AnalyticsController.h"
#include "trainer/game/BladeStates.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/PlayerProgression.h"
#include "trainer/player/Player.h"
#include "trainer/theme/ThemeController.h"
#include "trainer/tutorial/Prompt.h"
#include "trainer/tutorial/TutorialCommand.h"

using namespace Vantel;

namespace KavrenTrainer {

void TutorialManager::Describe(Type<TutorialManager>& type) {
    type.Field("prompt", &TutorialManager::prompt);
    type.Field("gameManager", &TutorialManager::gameManager);
    type.Field("themeController", &TutorialManager::themeController);
}
VANTEL_TYPE(TutorialManager);

void TutorialManager::OnStart() {
    themeController->OnThemeChanged.Add(this, &TutorialManager::HandleThemeChanged);
    prompt->hide();
}

void TutorialManager::OnStep() {
    if (currentExecutingCommand) currentExecutingCommand->Step();
}

void TutorialManager::HandleThemeChanged(THEME theme) {
    // For other themes the scripts stay as they were.
    if (theme == THEME::KAVREN || theme == THEME::DRAVIK) data.Init(*themeController);
}

void TutorialManager::InitTutorialLevel(TutorialData::Script script) {
    gameManager->trainer->SetState<DroidIdleTutorial>();
    persistentPlayerData = currentCommandIndex == NoCommand ? PersistentPlayerData{} : _countsBeforeCommand;
    currentCommands = std::move(script);
    if (HasNextCommand()) return RunNextCommand();

    Log::Info("No commands left.... suspicious! But not the end of the world. Executing HandleAllCommandsComplete.");
    HandleAllCommandsComplete();
}

void TutorialManager::Stop() {
    // Empty when no script is running, for instance when a game state has borrowed the manager for
    // a single command; then the index and counts are left alone.
    if (currentExecutingCommand) {
        ReleaseCommand();
        // `RunNextCommand` adds one before it looks the command up: cut short at 5, the index
        // becomes 4 and the script resumes at 5. Cut short at 0, it becomes `NoCommand`, a fresh
        // start.
        --currentCommandIndex;
        persistentPlayerData = _countsBeforeCommand;
    }
    StopAllRoutines();
    CancelTimedCalls();
    OnDelayComplete.Clear();
    // Has to precede `hide`: it drops those waiting for the old slide and clears the mark that
    // would make `hide` return early.
    prompt->release();
    prompt->hide();
}

RoutineHandle TutorialManager::DoDelay(float delayTime) {
    return CallAfter(delayTime, [this] { OnDelayComplete.Raise(); });
}

void TutorialManager::updateProgression() {
    gameManager->player->totalShots = persistentPlayerData.shotsTaken;
    gameManager->player->blocksMade = persistentPlayerData.blocksMade;
}

bool TutorialManager::HasNextCommand() const {
    // The size is taken as signed to match the index. From `NoCommand`, -1, an empty script gives
    // 0 < 0, so there is nothing to run.
    return currentCommandIndex + 1 < std::ssize(currentCommands);
}

void TutorialManager::RunNextCommand() {
    currentExecutingCommand = currentCommands.at(++currentCommandIndex);
    // The copy and the listener both come before `Execute`, which may change the counts and, for a
    // command that awaits nothing, may even complete it.
    _countsBeforeCommand = persistentPlayerData;
    currentExecutingCommand->OnCommandComplete.Add(this, &TutorialManager::HandleCommandComplete);
    currentExecutingCommand->Execute(*this);
}

void TutorialManager::ReleaseCommand() {
    // The listener has to go because the same command object can be executed again after a `Stop`,
    // and would then report its completion twice.
    std::exchange(currentExecutingCommand, {})->OnCommandComplete.Remove(this);
}

void TutorialManager::HandleCommandComplete() {
    // Released before anything else, so that a `Stop` after the last command finds none running
    // and does not move the index below `NoCommand`.
    ReleaseCommand();
    HasNextCommand() ? RunNextCommand() : HandleAllCommandsComplete();
}

void TutorialManager::HandleAllCommandsComplete() {
    currentCommandIndex = NoCommand;
    gameManager->progression->tutorialCompleted = true;
    AnalyticsController::logTutorialEndEvent();
    gameManager->SetState<EndTransitionState>();
}

} // namespace KavrenTrainer
