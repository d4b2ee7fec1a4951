/*
 * A press of the back key is first claimed from the UIManager, and only the screen that gets the
 * claim handles it. Without a UIManager no claim is needed, and the screen handles the press
 * directly.
 */
#include "trainer/screens/GameScreen.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "trainer/game/GameManager.h"
#include "trainer/screens/UIManager.h"

using namespace Vantel;

namespace KavrenTrainer {

void GameScreen::Dismiss(SceneObject& screen) {
    screen.SetActive(false);
    screen.Destroy();
}

void GameScreen::HandleBackKey() {
    manager()->QuitGame();
}

void GameScreen::OnStep() {
    if (!Input::KeyPressed(Key::Escape)) return;
    const Vantel::Handle<UIManager> ui = Scenes::Find<UIManager>();
    if (ui && !ui->TakeBackKey()) return;
    HandleBackKey();
}

} // namespace KavrenTrainer
