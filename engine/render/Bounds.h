#pragma once

#include <array>

#include "engine/math/Matrix.h"

namespace Vantel {

/// A box along the axes of its own space.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) / 2.0f; }
    std::array<Vec3, 8> Corners() const;
    /// The box along the axes of the space that `localToWorld` leads to, which holds this one placed there.
    Bounds Transformed(const Mat4& localToWorld) const;

    /// False when the box lies wholly beyond one side of a view. A box near a corner may pass though it is not seen.
    bool InView(const Mat4& localToClip) const;
};

} // namespace Vantel
