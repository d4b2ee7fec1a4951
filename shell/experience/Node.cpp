/*
 * Turns an optional child view to a world rotation handed in from outside; a node without such a
 * view ignores the call.
 */
#include "shell/experience/Node.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar {

void Node::Describe(Type<Node>& type) {
    type.Field("_rotatingView", &Node::_rotatingView);
}
VANTEL_TYPE(Node);

void Node::UpdateRotation(Quat rot) {
    if (_rotatingView) _rotatingView->SetRotation(rot);
}

} // namespace Pelmar
