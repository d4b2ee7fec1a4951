#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"

/// The measures of the simulated room, in metres. Its looks, in assets/host/, are built to them.
namespace Halcyra::Room {

/// The floor, at height 0, as (x, z).
inline constexpr Vantel::Rect Floor{-3, -2.5f, 6, 7};

/// The printed image target: a square on an easel, out of sight of a phone that has not turned yet.
inline const Vantel::Vec3 TargetCenter{1.2f, 1.25f, 0.9f};
inline constexpr float TargetSize = 0.5f;
/// Its forward axis points into the paper, as that of a camera that faces it squarely.
inline Vantel::Quat TargetRotation() {
    return Vantel::FromEuler({8, 53, 0});
}

} // namespace Halcyra::Room
