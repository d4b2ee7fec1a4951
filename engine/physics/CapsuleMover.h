#pragma once

#include "engine/physics/Collider.h"

namespace Vantel {

/// A capsule that is moved by code, slides along solid colliders, and makes those that it enters raise `OnEnter`.
class CapsuleMover final : public CapsuleCollider {
public:
    /// Moves its object by a vector in the world, in steps short enough not to pass through anything.
    void Move(Vec3 motion);

private:
    friend struct ColliderSet;

    void PushOutOfSolids();
    void ReportEntries();

    std::vector<Handle<Collider>> _touching;
};

} // namespace Vantel
