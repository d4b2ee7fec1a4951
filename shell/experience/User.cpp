/*
 * Moves a rig after a target on the ground and turns it to the yaw of the rotation follower.
 * `UpdateFollower` jumps there, `OnStep` then trails it, and `LerpToTarget` starts a timed glide
 * during which `OnStep` stands back. All three take their goal from `Destination`, so the target
 * and multiplier have to be set before it is asked.
 */
#include "shell/experience/User.h"

#include "core/utils/Extensions.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "shell/experience/Progression.h"
#include "shell/experience/Yaw.h"

using namespace Vantel;

namespace Pelmar {

void User::Describe(Type<User>& type) {
    type.Field("_rotationFollower", &User::_rotationFollower);
    type.Field("_topDownCamera", &User::_topDownCamera);
    type.Field("_worldBackground", &User::_worldBackground);
}
VANTEL_TYPE(User);

void User::OnCreate() {
    if (!_topDownCamera || !_worldBackground) return;
    const float distance = glm::distance(_topDownCamera->GetTransform().Position(), _worldBackground->Position());
    // Sized to fill the camera's view at the distance where the background stands.
    _worldBackground->SetLocalScale({Extensions::GetFrustumSize(*_topDownCamera, distance), 1});
}

void User::UpdateFollower(Handle<Transform> target, float multiplier) {
    // A glide still running would pull the rig away again after the jump.
    _updateOverride.Stop();
    _followTarget = target;
    _multiplier = multiplier;
    GetTransform().SetPosition(Destination());
    GetTransform().SetRotation(YawOf(_rotationFollower->Rotation()));
}

void User::UpdateOffsetRotation(Quat rot) {
    _rotationFollower->SetRotation(YawOf(rot));
}

void User::LerpToTarget(Handle<Transform> target) {
    _followTarget = target;
    _multiplier = 1;

    // The follower is turned to the target only to read the yaw this needs relative to its parent,
    // and is then put back. Under a parent at yaw 30, a target at 100 gives 70.
    const Quat kept = _rotationFollower->LocalRotation();
    UpdateOffsetRotation(target->Rotation());
    const float localYaw = _rotationFollower->LocalEulerAngles().y;
    _rotationFollower->SetLocalRotation(kept);

    _updateOverride.Stop();
    _updateOverride = StartRoutine(OverrideUpdate(PoVLerpTime, localYaw));
}

Routine User::OverrideUpdate(float duration, float targetLocalRotY) {
    const Vec3 startPosition = GetTransform().Position();
    const Quat startRotation = GetTransform().Rotation();
    co_await Progressing(duration, [&](float share) {
        _rotationFollower->SetLocalRotation(FromYaw(targetLocalRotY));
        // The goal is asked for anew in every frame, so the glide also ends on a target that
        // moves.
        GetTransform().SetPosition(Lerp(startPosition, Destination(), share));
        GetTransform().SetRotation(Lerp(startRotation, YawOf(_rotationFollower->Rotation()), share));
    });
}

void User::OnStep() {
    if (!_followTarget || _updateOverride.IsRunning()) return;
    Transform& rig = GetTransform();
    // A frame of 0.016 seconds covers a quarter of what remains. The clamp keeps a frame longer
    // than `ReachTargetTime` from overshooting.
    const float share = Clamp01(Clock::FrameTime() / ReachTargetTime);
    const float yaw = rig.EulerAngles().y;
    rig.SetPosition(Lerp(rig.Position(), Destination(), share));
    // `DeltaAngle` takes the short way round: from 350 to 10 is +20, so a quarter share gives 355
    // and not a swing back through 180.
    rig.SetRotation(FromYaw(yaw + DeltaAngle(yaw, _rotationFollower->EulerAngles().y) * share));
}

Vec3 User::Destination() const {
    // The target goes with its experience, which may be unloaded in mid-glide.
    return _followTarget ? Extensions::NoY(_followTarget->Position()) * _multiplier : GetTransform().Position();
}

} // namespace Pelmar
