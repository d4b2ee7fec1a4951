#pragma once

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/math/Quaternion.h"

namespace Vantel {

/// Column-major; the identity by default.
using Mat4 = glm::mat4;

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3{matrix * Vec4{point, 1}};
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3{matrix * Vec4{vector, 0}};
}

} // namespace Vantel
