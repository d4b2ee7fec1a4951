/*
 * Shows the current level and a greeting once the theme is ready, and sends the player on to play
 * or to the level list. `ShowWhenThemed` is both the first attempt and the handler for theme
 * events, so it runs again until the controller is ready. The greeting depends on flags that
 * outlive the screen and are used up by reading them. The ways onward set the manager's state
 * before dismissing `parentObject`.
 */
#include "trainer/screens/StartGame.h"

#include <utility>

#include "engine/canvas/Text.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "trainer/game/AnalyticsController.h"
#include "trainer/game/BladeStates.h"
#include "trainer/game/GameManager.h"
#include "trainer/game/MenuStates.h"
#include "trainer/levels/LevelProgress.h"
#include "trainer/levels/PlayerProgression.h"
#include "trainer/screens/LevelTexts.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {

void StartGame::Describe(Type<StartGame>& type) {
    type.Field("levelText", &StartGame::levelText);
    type.Field("messageText", &StartGame::messageText);
    type.Field("parentObject", &StartGame::parentObject);
    type.Operation("OnStartGame", &StartGame::OnStartGame);
    type.Operation("OnLevelSelect", &StartGame::OnLevelSelect);
    type.Operation("OnBackButton", &StartGame::OnBackButton);
}
VANTEL_TYPE(StartGame);

void StartGame::ShowWhenThemed() {
    ThemeController& theme = *manager()->theme;
    // Removing first keeps a repeated call from subscribing twice, and ends the waiting once the
    // theme is ready. A newly loaded file raises its first change while still loading, so that
    // call subscribes again and the second one fills the screen.
    theme.OnThemeChanged.Remove(this);
    theme.OnThemeFailed.Remove(this);
    if (!theme.IsReady()) {
        // A file that fails leaves the one before it in force, if there was one.
        theme.OnThemeChanged.Add(this, &StartGame::HandleOnThemeChanged);
        theme.OnThemeFailed.Add(this, [this](const std::string&) { ShowWhenThemed(); });
        return;
    }
    const LevelProgress record = AnalyticsController::currentProgress();
    // Level 1 is passed as the tutorial, which counts only in phase 1. Without a title the label
    // keeps its text.
    if (const auto title = LevelTitle(theme, record.phase, record.level, record.level == 1)) levelText->SetText(*title);
    messageText->SetText(TakeWelcome());
    Log::Info("<<start game ... phase: {}, level: {}", record.phase, record.level);
    AnalyticsController::logGameStartEvent();
}

std::string StartGame::TakeWelcome() {
    // The flag is cleared even on a first run, so "welcome back" can only come at the first
    // showing.
    const bool firstShowing = std::exchange(GameManager::firstTimeShowingScreen, false);
    if (firstShowing && !manager()->progression->CheckIsFirstRun())
        return manager()->theme->GetMessage(THEME_ASSET::WELCOME_BACK);
    // This flag is read only when "welcome back" was not given; otherwise it stays set for a later
    // showing. When set, it leaves the greeting blank once.
    if (std::exchange(manager()->levelSelected, false)) return {};
    return manager()->theme->GetMessage(THEME_ASSET::WELCOME);
}

void StartGame::OnStartGame() {
    Log::Info("SG btn");
    AnalyticsController::logGamePlayEvent();
    manager()->SetState<GlimbladeExtendState>();
    Dismiss(*parentObject);
}

void StartGame::OnLevelSelect() {
    Log::Info("LS btn");
    manager()->SetState<LevelSelectState>();
    Dismiss(*parentObject);
}

void StartGame::OnBackButton() {
    // The screen may still be waiting for a theme. Unsubscribed, it is not filled by one that
    // arrives while the game quits.
    manager()->theme->OnThemeChanged.Remove(this);
    manager()->theme->OnThemeFailed.Remove(this);
    manager()->QuitGame();
}

} // namespace KavrenTrainer
