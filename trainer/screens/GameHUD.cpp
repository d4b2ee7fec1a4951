#include "trainer/screens/GameHUD.h"

#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "trainer/game/GameManager.h"
#include "trainer/game/LevelStates.h"

using namespace Vantel;

namespace KavrenTrainer {

void GameHUD::Describe(Type<GameHUD>& type) {
    type.Operation("Pause", &GameHUD::Pause);
}
VANTEL_TYPE(GameHUD);

void GameHUD::OnStart() {
    Device::OnFocusChanged().Add(this, [this](bool) { Pause(); });
}

void GameHUD::Pause() {
    manager()->ForcePause();
    // The menu comes once the blade is put away. Until then nothing here should look as if it waited for a tap.
    if (manager()->State().As<PauseState>()) Object().SetActive(false);
}

} // namespace KavrenTrainer
