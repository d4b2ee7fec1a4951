#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/pointer/PointerHandlers.h"

namespace Pelmar::Venturis {

/// A pad with a knob that follows the finger, and gives a direction no longer than 1. The pad's pivot must be at one of
/// its corners, and the knob anchored in its middle.
class VirtualJoyStick final : public Vantel::RectComponent, public Vantel::IPressHandler, public Vantel::IDragHandler {
public:
    static constexpr float MaxClamp = 10;

    static void Describe(Vantel::Type<VirtualJoyStick>& type);

    /// A component of the direction that is no larger than this counts as 0.
    float Deadzone() const { return _deadzone; }
    void SetDeadzone(float deadzone) { _deadzone = deadzone; }

    Vantel::Vec2 InputDirection() const { return _inputDirection; }
    /// Moves the knob.
    void SetInputDirection(Vantel::Vec2 direction);

private:
    void OnCreate() override;
    /// The release would never arrive.
    void OnDisable() override { SetInputDirection({0, 0}); }

    void HandlePress(const Vantel::PointerEvent& pointer) override { HandleDrag(pointer); }
    void HandleDrag(const Vantel::PointerEvent& pointer) override;
    void HandleRelease(const Vantel::PointerEvent&) override { SetInputDirection({0, 0}); }

    Vantel::Handle<Vantel::Image> _joystick;
    float _joystickRange = 0.65f; ///< Below 1; the nearer to it, the further the knob goes.
    float _deadzone = 0.1f;
    Vantel::Vec2 _containerSize;
    Vantel::Vec2 _containerPivot;
    Vantel::Vec2 _inputDirection;
};

} // namespace Pelmar::Venturis
