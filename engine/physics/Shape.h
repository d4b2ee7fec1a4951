#pragma once

#include <optional>

#include "engine/math/Quaternion.h"

namespace Vantel {

/// A box with a rounded skin, placed in the world. That one form is a box (no radius), a sphere (no extents) and a
/// capsule (one extent), and it is convex, which is all that the queries rely on.
struct Shape {
    Vec3 center;
    Quat rotation;
    Vec3 extents; ///< Half the size of the core.
    float radius = 0;

    /// From the point to the surface; negative inside.
    float Distance(Vec3 point) const;
    /// The shortest way out of, or away from, the shape.
    Vec3 Normal(Vec3 point) const;

    /// The point of a line segment that is nearest to the shape, or deepest in it.
    Vec3 NearestOn(Vec3 from, Vec3 to) const;
    /// How far along the ray it enters the shape. A ray that starts inside does not.
    std::optional<float> Entry(const Ray& ray) const;

    /// The radius of a sphere around `center` that holds it all.
    float Reach() const { return glm::length(extents) + radius; }
};

} // namespace Vantel
