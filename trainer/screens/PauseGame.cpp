/*
 * Carries out the choices of the pause menu. Resuming, leaving for the level list and restarting
 * each tell the game manager what comes next, and then dismiss this screen's own object. The
 * message is read from the theme once, at the start.
 */
#include "trainer/screens/PauseGame.h"

#include "engine/canvas/Text.h"
#include "engine/reflect/Type.h"
#include "trainer/game/AnalyticsController.h"
#include "trainer/game/BladeStates.h"
#include "trainer/game/GameManager.h"
#include "trainer/game/MenuStates.h"
#include "trainer/theme/Theme.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {

void PauseGame::Describe(Type<PauseGame>& type) {
    type.Field("message", &PauseGame::message);
    type.Operation("OnResumeGame", &PauseGame::OnResumeGame);
    type.Operation("OnExitGame", &PauseGame::OnExitGame);
    type.Operation("OnRestartLevel", &PauseGame::OnRestartLevel);
    type.Operation("OnQuitGame", &PauseGame::OnQuitGame);
}
VANTEL_TYPE(PauseGame);

void PauseGame::OnStart() {
    message->SetText(manager()->theme->GetMessage(THEME_ASSET::PAUSE_MESSAGE));
}

void PauseGame::OnResumeGame() {
    // Resuming has a state of its own, apart from the `GlimbladeExtendState` with which the start
    // screen begins play.
    manager()->SetState<GlimbladeExtendFromPauseState>();
    AnalyticsController::logGameUnpauseEvent();
    Dismiss(Object());
}

void PauseGame::OnExitGame() {
    manager()->SetState<LevelSelectState>();
    Dismiss(Object());
}

void PauseGame::OnRestartLevel() {
    manager()->RestartLevel();
    Dismiss(Object());
}

void PauseGame::OnQuitGame() {
    // Nothing is dismissed here, unlike in the other choices.
    manager()->QuitGame();
}

} // namespace KavrenTrainer
