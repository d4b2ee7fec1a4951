#pragma once

#include <limits>

#include "engine/physics/Collider.h"

namespace Vantel {

struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    float distance = 0;
};

/// The nearest enabled collider on one of the layers that the ray enters, solid or not.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                              LayerMask layers = {});

} // namespace Vantel
