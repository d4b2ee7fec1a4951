#include "engine/physics/Shape.h"

#include <algorithm>

namespace Vantel {
namespace {

/// Enough to narrow a search down to the precision of a float.
constexpr int SearchSteps = 36;

float Largest(Vec3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}

Vec3 ToLocal(const Shape& shape, Vec3 point) {
    return glm::conjugate(shape.rotation) * (point - shape.center);
}

} // namespace

float Shape::Distance(Vec3 point) const {
    const Vec3 beyond = glm::abs(ToLocal(*this, point)) - extents;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(Largest(beyond), 0.0f) - radius;
}

Vec3 Shape::Normal(Vec3 point) const {
    const Vec3 local = ToLocal(*this, point);
    const Vec3 beyond = glm::abs(local) - extents;
    const Vec3 outward = Largest(beyond) > 0 ? glm::max(beyond, 0.0f) : glm::step(Largest(beyond), beyond);
    return rotation * (glm::normalize(outward) * Vec3{Sign(local.x), Sign(local.y), Sign(local.z)});
}

// The distance to a convex shape has a single dip along any line, so a third of the segment can go at each step.
Vec3 Shape::NearestOn(Vec3 from, Vec3 to) const {
    for (int step = 0; step < SearchSteps && from != to; ++step) {
        const Vec3 third = (to - from) / 3.0f;
        if (Distance(from + third) < Distance(to - third)) {
            to -= third;
        } else {
            from += third;
        }
    }
    return (from + to) / 2.0f;
}

std::optional<float> Shape::Entry(const Ray& ray) const {
    const float abreast = glm::dot(center - ray.origin, ray.direction);
    if (abreast + Reach() < 0 || glm::distance(ray.At(abreast), center) > Reach() || Distance(ray.origin) < 0)
        return {};

    // The tolerance lets a ray hit a box without thickness.
    const float tolerance = 1e-5f * Reach();
    float outside = std::max(abreast - Reach(), 0.0f);
    const Vec3 deepest = NearestOn(ray.At(outside), ray.At(abreast + Reach()));
    if (!(Distance(deepest) <= tolerance)) return {};

    float inside = glm::distance(ray.origin, deepest);
    for (int step = 0; step < SearchSteps; ++step) {
        const float middle = (outside + inside) / 2;
        (Distance(ray.At(middle)) > 0 ? outside : inside) = middle;
    }
    return inside;
}

} // namespace Vantel
