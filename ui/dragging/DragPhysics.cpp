#include "ui/dragging/DragPhysics.h"

#include "engine/math/Math.h"
#include "ui/motion/Spring.h"

using namespace Vantel;

namespace Pelmar::Common::DragPhysics {

namespace {

constexpr float VelocitySmoothingTime = 0.05f;

} // namespace

std::optional<float> MovementAlong(int axis, Vec2 delta, PointerButton button) {
    if (button != PointerButton::Primary || std::abs(delta[axis]) <= std::abs(delta[1 - axis])) return std::nullopt;
    return delta[axis];
}

void TrackVelocity(float& velocity, float movement) {
    const float time = Clock::UnscaledFrameTime();
    if (time > 0) velocity = Lerp(velocity, movement / time, time / VelocitySmoothingTime);
}

void Settle(float& position, float& velocity, float target, float stiffness, float dampingRatio) {
    Utils::SpringFloat spring;
    spring.SpringFactor = stiffness;
    spring.DampingFactor = 2 * dampingRatio * std::sqrt(stiffness);
    spring.Velocity = velocity;
    position = spring.MoveTowards(position, target);
    velocity = spring.Velocity;
}

} // namespace Pelmar::Common::DragPhysics
