/*
 * Registers one operation by name and, when it is invoked, hands the request on to the game
 * manager.
 */
#include "trainer/widgets/QuitGame.h"

#include "engine/reflect/Type.h"
#include "trainer/game/GameManager.h"

using namespace Vantel;

namespace KavrenTrainer {

void QuitGame::Describe(Type<QuitGame>& type) {
    type.Operation("OnQuitGame", &QuitGame::OnQuitGame);
}
VANTEL_TYPE(QuitGame);

void QuitGame::OnQuitGame() {
    manager()->QuitGame();
}

} // namespace KavrenTrainer
