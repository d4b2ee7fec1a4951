/*
 * Keeps the animator and the callback before `Initialize`, so that a derived game can use both
 * from its first step.
 */
#include "venturis/games/BaseGameSystem.h"

#include "engine/animation/Animator.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void BaseGameSystem::Setup(FinishCallback onFinished) {
    _animator = GetComponent<Animator>();
    OnFinished = std::move(onFinished);
    Initialize();
}

void BaseGameSystem::Cleanup() {
    // Runs while the component and its object still exist.
    Deinitialize();
    Object().Destroy();
}

} // namespace Pelmar::Venturis
