#include "trainer/screens/GameScreen.h"

#include "engine/input/Input.h"
#include "engine/runtime/Clock.h"
#include "trainer/game/GameManager.h"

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
    if (!Input::KeyPressed(Key::Escape) || _backTakenInFrame == Clock::Frame()) return;
    _backTakenInFrame = Clock::Frame();
    HandleBackKey();
}

} // namespace KavrenTrainer
