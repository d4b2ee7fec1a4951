#include "trainer/screens/GameHUD.h"

#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "trainer/game/GameManager.h"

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
}

} // namespace KavrenTrainer
