#pragma once

#include <functional>

#include "engine/math/Vector.h"

/// Fourth-order integration of a motion whose acceleration depends on its position and its velocity.
namespace Pelmar::Utils::RungeKutta4 {

/// A longer time is cut into steps of this many seconds, and a remainder.
inline constexpr float MaxStep = 0.01f;
/// No frame is this long, and not far beyond it taking `MaxStep` off a time no longer shortens it.
inline constexpr float MaxTime = 3600;

using AccelerationHandler = std::function<float(float position, float velocity)>;
using VectorAccelerationHandler = std::function<Vantel::Vec3(Vantel::Vec3 position, Vantel::Vec3 velocity)>;

/// Advances the state by `dt` seconds; a negative time is one step back. Throws for a time beyond `MaxTime`.
void Integrate(float& x, float& v, float dt, const AccelerationHandler& acceleration);
void Integrate(Vantel::Vec3& pos, Vantel::Vec3& vel, float dt, const VectorAccelerationHandler& acceleration);

/// One stage: the slopes at the state that the slopes `dx0` and `dv0` lead to in `dt` seconds.
template <class T, class Acceleration>
void Evaluate(T x0, T v0, T dx0, T dv0, T& dx1, T& dv1, float dt, const Acceleration& acceleration) {
    dx1 = v0 + dv0 * dt;
    dv1 = acceleration(x0 + dx0 * dt, dx1);
}

} // namespace Pelmar::Utils::RungeKutta4
