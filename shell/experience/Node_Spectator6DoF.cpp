/*
 * Moves a marker to the followed transform's position in every step, once `Setup` has supplied
 * one, and triggers its animator on request.
 */
#include "shell/experience/Node_Spectator6DoF.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar {

VANTEL_TYPE(Node_Spectator6DoF);

void Node_Spectator6DoF::ShowMovementIndicator() {
    GetComponent<Animator>()->SetTrigger("DoShowMovementIndicator");
}

void Node_Spectator6DoF::OnStep() {
    if (_user) GetTransform().SetPosition(_user->Position());
}

} // namespace Pelmar
