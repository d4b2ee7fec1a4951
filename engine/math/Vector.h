#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Math.h"

namespace Vantel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Space is left-handed.
namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

/// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>{0};
}

/// In degrees, from 0 to 180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward; ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace Vantel
