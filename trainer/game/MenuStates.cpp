/*
 * Each of these states loads one screen and then leaves the next move to others. The chooser and
 * the start state do so in `OnStart`, whereas the level list does its work on entry, after the
 * base class has set `manager`.
 */
#include "trainer/game/MenuStates.h"

#include "trainer/droid/IdleStates.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/game/GameManager.h"
#include "trainer/screens/UIManager.h"
#include "trainer/theme/Theme.h"
#include "trainer/theme/ThemeController.h"
#include "trainer/tutorial/TutorialManager.h"

using namespace Vantel;

namespace KavrenTrainer {

using enum UIManager::UIScreen;

void DroidChooserState::OnStart() {
    manager->ui->LoadScreen(manager->theme->CurrentTheme == THEME::DROID ? DROID_CHOOSER : START);
}

void StartState::OnStart() {
    manager->ui->LoadScreen(START);
}

void LevelSelectState::EnterState(GameManager& owner) {
    GameState::EnterState(owner);
    // Clears the tutorial's position, which is static and would otherwise outlast the state that
    // set it.
    TutorialManager::currentCommandIndex = TutorialManager::NoCommand;
    manager->trainer->SetState<DroidIdle>();
    manager->ui->LoadScreen(LEVEL_SELECT);
}

} // namespace KavrenTrainer
