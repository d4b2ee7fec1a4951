#pragma once

#include <optional>

#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"

namespace Vantel {

/// Where a ray meets the plane z = 0 of a space, in the ray's own terms. Nothing when it points away or runs beside it.
std::optional<Vec3> MeetPlane(const Ray& ray, const Mat4& space);

/// The upright box around a rectangle once it is transformed.
Rect BoundsOf(const Rect& rect, const Mat4& matrix);

/// What two rectangles share; it has no area when they do not overlap.
Rect Overlap(const Rect& a, const Rect& b);

inline bool HasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

} // namespace Vantel
