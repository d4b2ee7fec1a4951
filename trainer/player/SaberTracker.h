#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace KavrenTrainer {

/// Keeps its object where it first stood before the camera, as a hand would: a little late, and never quite still.
class SaberTracker final : public Vantel::Component {
    void OnStart() override;
    void OnLateStep() override;

    Vantel::Vec3 offset;
    Vantel::Quat rotationOffset;
    Vantel::Quat driftTarget;
    Vantel::Quat driftOffset;
};

} // namespace KavrenTrainer
