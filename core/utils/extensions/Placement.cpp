#include "core/utils/extensions/Placement.h"

#include <algorithm>

#include "engine/runtime/Clock.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

namespace Pelmar::Extensions {
namespace {

float DampAngle(float current, float target, float smoothTime) {
    constexpr float ShortestTime = 0.0001f;
    const float phase = 2 * Clock::FrameTime() / std::max(smoothTime, ShortestTime);
    const float remaining = (1 + phase) * std::exp(-phase);
    return current + DeltaAngle(current, target) * (1 - remaining);
}

} // namespace

void SetTo(Transform& a, const Transform& b, bool setScale) {
    a.SetPosition(b.Position());
    a.SetRotation(b.Rotation());
    if (setScale) a.SetLocalScale(b.LocalScale());
}

void SetToLocal(Transform& a, const Transform& b, bool setScale) {
    a.SetLocalPosition(b.LocalPosition());
    a.SetLocalRotation(b.LocalRotation());
    if (setScale) a.SetLocalScale(b.LocalScale());
}

void SetRotationWithSmoothing(Transform& a, Vec3 targetAngles, Vec3 smoothing) {
    Vec3 angles = a.EulerAngles();
    for (int axis = 0; axis < 3; ++axis) angles[axis] = DampAngle(angles[axis], targetAngles[axis], smoothing[axis]);
    a.SetEulerAngles(angles);
}

void SetRotationWithSmoothing(Transform& a, const Transform& b, Vec3 smoothing) {
    SetRotationWithSmoothing(a, b.EulerAngles(), smoothing);
}

void RotateAround(Transform& transform, Vec3 pivot, Quat rotation) {
    transform.SetPosition(pivot + rotation * (transform.Position() - pivot));
}

void FromMatrix(Transform& transform, const Mat4& matrix) {
    using namespace Utils::MatrixExtensions;
    transform.SetLocalScale(ExtractScaleFromMatrix(matrix));
    transform.SetRotation(ExtractRotationFromMatrix(matrix));
    transform.SetPosition(ExtractTranslationFromMatrix(matrix));
}

std::array<Vec3, 8> GetPoints(const Bounds& box) {
    std::array<Vec3, 8> points;
    for (size_t i = 0; i < points.size(); ++i) {
        points[i] = {i & 4 ? box.min.x : box.max.x, i & 2 ? box.min.y : box.max.y, i & 1 ? box.min.z : box.max.z};
    }
    return points;
}

} // namespace Pelmar::Extensions

namespace Pelmar::Utils::MatrixExtensions {

Vec3 ExtractTranslationFromMatrix(const Mat4& matrix) {
    return matrix[3];
}

Quat ExtractRotationFromMatrix(const Mat4& matrix) {
    return LookRotation(matrix[2], matrix[1]);
}

Vec3 ExtractScaleFromMatrix(const Mat4& matrix) {
    constexpr float SameDirection = 1e-10f;
    const Vec3 difference = Normalized(glm::cross(Vec3{matrix[0]}, Vec3{matrix[1]})) - Normalized(Vec3{matrix[2]});
    const float mirror = glm::dot(difference, difference) < SameDirection ? 1 : -1;
    return {mirror * glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

} // namespace Pelmar::Utils::MatrixExtensions
