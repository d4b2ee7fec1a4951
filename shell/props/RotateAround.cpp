/*
 * Turns one transform about the present position of another by a fixed rotation. Presses add up:
 * at 90 degrees about one axis, four complete the circle.
 */
#include "shell/props/RotateAround.h"

#include "core/utils/Extensions.h"
#include "engine/reflect/Type.h"

namespace Pelmar {

void RotateAround::Describe(Vantel::Type<RotateAround>& type) {
    type.Field("a", &RotateAround::a);
    type.Field("b", &RotateAround::b);
    type.Field("RotationVec", &RotateAround::RotationVec);
    type.Operation("ButtonEvt_Rotate", &RotateAround::ButtonEvt_Rotate);
}
VANTEL_TYPE(RotateAround);

void RotateAround::ButtonEvt_Rotate() {
    Extensions::RotateAround(*a, b->Position(), Vantel::FromEuler(RotationVec));
}

} // namespace Pelmar
