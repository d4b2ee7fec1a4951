#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Vantel {

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(Radians(angle), unit);
}

Quat FromEuler(Vec3 angles) {
    return AngleAxis(angles.y, Axis::Up) * AngleAxis(angles.x, Axis::Right) * AngleAxis(angles.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat{rotation}));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);

    // Looking straight up or down, yaw and roll are one turn; it is told as yaw.
    const bool vertical = level < 1e-5;
    const glm::dvec3 radians{std::atan2(-forward.y, level),
                             vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                             vertical ? 0 : std::atan2(right.y, up.y)};

    // Rounding must not make an angle of 0 read as 359.9999.
    const auto wrap = [](double angle) { return std::abs(angle) < 1e-6 ? 0 : Repeat(float(glm::degrees(angle)), 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{}) x = std::abs(z.y) > 0.5f ? Normalized(Axis::Right - z * z.x) : Normalized(glm::cross(Axis::Up, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat Lerp(Quat from, Quat to, float t) {
    return glm::normalize(LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(t)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    return Degrees(2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

} // namespace Vantel
