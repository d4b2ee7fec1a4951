#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace KavrenTrainer {

/// Turns the player's rig as the phone turns, and measures its roll. Without a gyroscope the rig stays as it is.
class GyroController final : public Vantel::Component {
public:
    /// About the pointing axis, from 0 to 360 degrees. It grows to the left.
    float roll() const { return _roll; }
    /// How hard the phone is being swung: degrees of roll a frame, summed with a decay.
    float velocity() const { return _velocity; }

    /// The scene's one controller. Throws without one.
    static Vantel::Handle<GyroController> Require();

private:
    void OnStart() override;
    void OnStep() override;

    Vantel::Quat orientationDelta;
    float lastAng = 180; ///< That of a phone without roll.
    float _roll = 0;
    float _velocity = 0;
};

} // namespace KavrenTrainer
