/*
 * Plane and box arithmetic for rectangles that may be turned or scaled.
 */
#include "engine/canvas/Planar.h"

namespace Vantel {

std::optional<Vec3> MeetPlane(const Ray& ray, const Mat4& space) {
    // The normal keeps whatever length the axes give it, since that cancels in the division below.
    const Vec3 normal = glm::cross(Vec3{space[0]}, Vec3{space[1]});
    const float approach = glm::dot(normal, ray.direction);
    if (approach == 0) return {};
    const float distance = glm::dot(normal, Vec3{space[3]} - ray.origin) / approach;
    // Phrased as a negation so that a NaN distance is refused too.
    if (!(distance >= 0)) return {};
    return ray.At(distance);
}

Rect BoundsOf(const Rect& rect, const Mat4& matrix) {
    const Vec2 center = TransformPoint(matrix, {rect.Center(), 0});
    const Vec2 reach = (glm::abs(Vec2{matrix[0]} * rect.width) + glm::abs(Vec2{matrix[1]} * rect.height)) / 2.0f;
    return Rect::FromCorners(center - reach, center + reach);
}

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Raising the far corner to at least the near one gives disjoint rectangles a size of zero,
    // not a negative one.
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

} // namespace Vantel
