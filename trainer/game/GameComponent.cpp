/*
 * Looks up the scene's GameManager on first use and keeps the handle, searching again while it is
 * empty.
 */
#include "trainer/game/GameComponent.h"

#include "engine/scene/Scenes.h"
#include "trainer/game/GameManager.h"

using namespace Vantel;

namespace KavrenTrainer {

const Handle<GameManager>& GameComponent::manager() const {
    if (!_manager) _manager = Scenes::Find<GameManager>();
    return _manager;
}

} // namespace KavrenTrainer
