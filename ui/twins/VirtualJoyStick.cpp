/*
 * Turns presses and drags on a pad into a direction and moves the knob to match. HandleDrag works
 * out the direction, and SetInputDirection applies the dead zone to each axis by itself. OnCreate
 * keeps the pad's size, so a later resize goes unnoticed.
 */
#include "ui/twins/VirtualJoyStick.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

namespace {

constexpr float PivotTolerance = 1e-5f;

} // namespace

void VirtualJoyStick::Describe(Type<VirtualJoyStick>& type) {
    type.Field("_joystick", &VirtualJoyStick::_joystick);
    type.Field("_joystickRange", &VirtualJoyStick::_joystickRange);
    type.Field("_deadzone", &VirtualJoyStick::_deadzone);
}

void VirtualJoyStick::SetInputDirection(Vec2 direction) {
    for (const int axis : {0, 1}) _inputDirection[axis] = std::abs(direction[axis]) > _deadzone ? direction[axis] : 0;

    const float damping = (1 - _joystickRange) * MaxClamp;
    // A range of 0.65 gives a damping of 3.5, so on a pad 210 wide a full push moves the knob by
    // 60.
    if (_joystick && damping > 0) _joystick->GetRect().SetAnchoredPosition(_inputDirection * _containerSize / damping);
}

void VirtualJoyStick::OnCreate() {
    _containerSize = GetRect().Size();
    _containerPivot = GetRect().Pivot();
}

void VirtualJoyStick::HandleDrag(const PointerEvent& pointer) {
    const std::optional<Vec2> local = GetRect().ScreenToLocal(pointer.Position);
    if (!local || _containerSize.x == 0 || _containerSize.y == 0) return;

    Vec2 direction = 2.0f * *local / _containerSize;
    // The shift puts 0 in the pad's middle. On a width of 200 with the pivot at 0, 150 gives 1.5 -
    // 1 = 0.5; with the pivot at 1 the same spot is -50 and gives -0.5 + 1 = 0.5.
    for (const int axis : {0, 1}) direction[axis] += std::abs(_containerPivot[axis] - 1) < PivotTolerance ? 1 : -1;
    SetInputDirection(glm::length(direction) > 1 ? Normalized(direction) : direction);
}

VANTEL_TYPE(VirtualJoyStick);

} // namespace Pelmar::Venturis
