#include "engine/render/Bounds.h"

#include <initializer_list>

#include <glm/gtc/matrix_access.hpp>

namespace Vantel {

bool Bounds::InView(const Mat4& localToClip) const {
    const Vec4 center{Center(), 1};
    const Vec3 half = (max - min) / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec4 plane = glm::row(localToClip, 3) + side * glm::row(localToClip, axis);
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3{plane}), half) < 0) return false;
        }
    }
    return true;
}

} // namespace Vantel
