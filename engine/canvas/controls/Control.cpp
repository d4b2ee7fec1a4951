/*
 * Keeps the press state from which a control's tint is derived. A press sets the pressure to 1 at
 * once, and after the release each step lowers it to 0, touching the object whenever the tint may
 * have changed.
 */
#include "engine/canvas/controls/Control.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"

namespace Vantel {
namespace {
constexpr float ReleaseSeconds = 0.18f;
}

void Control::Describe(Type<Control>& type) {
    type.Property("interactable", &Control::Interactable, &Control::SetInteractable);
    type.Field("pressedTint", &Control::_pressedTint);
    type.Field("disabledTint", &Control::_disabledTint);
    type.Operation("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) Object().Touch();
}

Color Control::Tint() const {
    return _interactable ? Lerp(Color::White, _pressedTint, _pressure) : _disabledTint;
}

void Control::HandlePress(const PointerEvent&) {
    _held = true;
    _pressure = 1;
    Object().Touch();
}

void Control::OnStep() {
    if (_held || _pressure == 0) return;
    // A frame of 0.09 seconds takes off half of the full pressure.
    _pressure = Clamp01(_pressure - Clock::UnscaledFrameTime() / ReleaseSeconds);
    Object().Touch();
}

// Clears the press, so that the control does not come back held or half faded.
void Control::OnDisable() {
    _held = false;
    _pressure = 0;
}

} // namespace Vantel
