/*
 * Transforms and culls a box by its centre and half size, which spares visiting all eight corners.
 */
#include "engine/render/Bounds.h"

#include <initializer_list>

#include <glm/gtc/matrix_access.hpp>

namespace Vantel {

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Bits 0, 1 and 2 of `i` pick max over min for x, y and z, so 5 gives max.x, min.y, max.z.
        corners[i] = {(i & 1U) != 0 ? max.x : min.x, (i & 2U) != 0 ? max.y : min.y, (i & 4U) != 0 ? max.z : min.z};
    }
    return corners;
}

Bounds Bounds::Transformed(const Mat4& localToWorld) const {
    const Vec3 center{localToWorld * Vec4{Center(), 1}};
    const Vec3 half = (max - min) / 2.0f;
    // Absolute values add up the reach of the three turned axes: a half size of 1 turned 45
    // degrees about z reaches 1.41 in x.
    const Vec3 extent = glm::abs(Vec3{localToWorld[0]}) * half.x + glm::abs(Vec3{localToWorld[1]}) * half.y +
                        glm::abs(Vec3{localToWorld[2]}) * half.z;
    return {center - extent, center + extent};
}

bool Bounds::InView(const Mat4& localToClip) const {
    const Vec4 center{Center(), 1};
    const Vec3 half = (max - min) / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec4 plane = glm::row(localToClip, 3) + side * glm::row(localToClip, axis);
            // The second term is the distance from the centre to the corner furthest inside, so a
            // negative sum means that no corner is inside.
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3{plane}), half) < 0) return false;
        }
    }
    return true;
}

} // namespace Vantel
