#pragma once

#include <array>

#include "engine/math/Matrix.h"
#include "engine/render/Bounds.h"

namespace Vantel {
class Transform;
}

namespace Pelmar::Extensions {

/// `a` takes the world position and rotation of `b`, and its local scale.
void SetTo(Vantel::Transform& a, const Vantel::Transform& b, bool setScale = true);
void SetToLocal(Vantel::Transform& a, const Vantel::Transform& b, bool setScale = true);

/// One frame's step of each world angle toward the target's, the short way round, as a critically damped spring that
/// starts from rest. `smoothing` is each axis's time, in seconds.
void SetRotationWithSmoothing(Vantel::Transform& a, Vantel::Vec3 targetAngles, Vantel::Vec3 smoothing);
void SetRotationWithSmoothing(Vantel::Transform& a, const Vantel::Transform& b, Vantel::Vec3 smoothing);

/// Moves the transform round the pivot, and leaves its own rotation alone.
void RotateAround(Vantel::Transform& transform, Vantel::Vec3 pivot, Vantel::Quat rotation);
/// Sets the local scale, the world rotation and the world position.
void FromMatrix(Vantel::Transform& transform, const Vantel::Mat4& matrix);

/// The corners of a box, from `max` to `min`, with z changing fastest.
std::array<Vantel::Vec3, 8> GetPoints(const Vantel::Bounds& box);

} // namespace Pelmar::Extensions

namespace Pelmar::Utils::MatrixExtensions {

Vantel::Vec3 ExtractTranslationFromMatrix(const Vantel::Mat4& matrix);
Vantel::Quat ExtractRotationFromMatrix(const Vantel::Mat4& matrix);
/// A matrix that mirrors gets a negative x.
Vantel::Vec3 ExtractScaleFromMatrix(const Vantel::Mat4& matrix);

} // namespace Pelmar::Utils::MatrixExtensions
