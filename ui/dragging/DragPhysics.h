#pragma once

#include <optional>

#include "engine/canvas/pointer/PointerEvent.h"

/// What the carousel, the scroller and the toggle slider share. Axis 0 is horizontal.
namespace Pelmar::Common::DragPhysics {

/// How far `delta` goes along the axis. Nothing when it goes as far across it, or the button is not the primary one.
std::optional<float> MovementAlong(int axis, Vantel::Vec2 delta, Vantel::PointerButton button);

/// Blends this frame's movement into the velocity that a release will have.
void TrackVelocity(float& velocity, float movement);

/// One unscaled frame of a spring. A damping ratio of 1 is the least that does not overshoot.
void Settle(float& position, float& velocity, float target, float stiffness, float dampingRatio);

} // namespace Pelmar::Common::DragPhysics
