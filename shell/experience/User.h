#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Vantel {
class Camera;
}

namespace Pelmar {

/// Stands for the viewer inside an experience. It stays on the ground under what it follows, the AR camera or a node,
/// and takes the yaw of the rotation follower. The follower is a child of whatever turns with the user's head, so that
/// turning the follower realigns the experience.
class User final : public Vantel::Component {
public:
    /// In seconds: how far it trails its target, and how long a change of viewpoint takes.
    static constexpr float ReachTargetTime = 0.064f;
    static constexpr float PoVLerpTime = 0.375f;

    static void Describe(Vantel::Type<User>& type);

    const Vantel::Handle<Vantel::Transform>& RotationFollower() const { return _rotationFollower; }
    float Multiplier() const { return _multiplier; }

    /// Jumps to the target, whose position it scales by `multiplier`.
    void UpdateFollower(Vantel::Handle<Vantel::Transform> target, float multiplier);
    void UpdateOffsetRotation(Vantel::Quat rot);
    /// Glides to the target, and turns to face the way that it does.
    void LerpToTarget(Vantel::Handle<Vantel::Transform> target);
    Vantel::Routine OverrideUpdate(float duration, float targetLocalRotY);

private:
    void OnCreate() override;
    void OnStep() override;
    Vantel::Vec3 Destination() const;

    Vantel::Handle<Vantel::Transform> _rotationFollower;
    Vantel::Handle<Vantel::Camera> _topDownCamera;
    Vantel::Handle<Vantel::Transform> _worldBackground;
    Vantel::Handle<Vantel::Transform> _followTarget;
    float _multiplier = 1;
    Vantel::RoutineHandle _updateOverride;
};

} // namespace Pelmar
