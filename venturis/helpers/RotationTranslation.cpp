/*
 * Adds a fixed step to its object's local angles in every frame.
 */
#include "venturis/helpers/RotationTranslation.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void RotationTranslation::Describe(Type<RotationTranslation>& type) {
    type.Field("_increment", &RotationTranslation::_increment);
}

void RotationTranslation::OnStep() {
    // Not scaled by time: a step of 2 turns 120 degrees a second at 60 frames.
    GetTransform().SetLocalEulerAngles(GetTransform().LocalEulerAngles() + _increment);
}

VANTEL_TYPE(RotationTranslation);

} // namespace Pelmar::Venturis
