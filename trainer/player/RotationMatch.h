#pragma once

#include "engine/scene/Component.h"

namespace KavrenTrainer {

enum class MATCH_AXIS { X, Y, Z };

/// Copies one Euler angle of another object's rotation in the world to its own local rotation, every frame.
class RotationMatch final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<RotationMatch>& type);

    /// Its own angle about that axis in the world, from 0 to 360 degrees.
    float GetRotation() const;

private:
    void OnStep() override;

    Vantel::Handle<Vantel::Transform> ObjectMatch;
    MATCH_AXIS axis = MATCH_AXIS::Z;
};

} // namespace KavrenTrainer
