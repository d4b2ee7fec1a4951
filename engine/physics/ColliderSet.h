#pragma once

#include "engine/physics/Collider.h"
#include "engine/runtime/Subsystem.h"

namespace Vantel {

/// The colliders that take part in queries. A scene has few, so every query tries them all.
struct ColliderSet final : Subsystem {
    /// Lets each mover report what it has entered.
    void Run(Phase phase) override;

    std::vector<Handle<Collider>> enabled;
};

} // namespace Vantel
