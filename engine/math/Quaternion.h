#pragma once

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>

#include "engine/math/Vector.h"

namespace Vantel {

/// The identity by default. Mind that its constructor takes (w, x, y, z). Angles below are in degrees.
using Quat = glm::quat;

Quat AngleAxis(float angle, Vec3 axis);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 angles);

/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

/// Takes the forward axis to `forward`, keeping the up axis as near `up` as it can; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// Both clamp `t` and go the short way round.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

float Angle(Quat from, Quat to);

} // namespace Vantel
