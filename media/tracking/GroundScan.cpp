/*
 * Casts a ray along the camera's view at each step and moves the content towards the last point it
 * hit. A delay routine opens `_canScan`; until then neither the ray nor an automatic hit test gets
 * through to the subclass hooks `OnFirstRayHit` and `OnFloorHit`. `_positionToLerp` is the shared
 * target, which the step writes and both the glide and `LayPlane` read. The camera, content,
 * anchor and grid handles are used mostly unchecked, so a subclass has to fill them in before the
 * scan is enabled.
 */
#include "media/tracking/GroundScan.h"

#include "core/utils/Uuid.h"
#include "engine/ar/AnchorStage.h"
#include "engine/device/Device.h"
#include "engine/physics/Raycast.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

// With a step of 0.1, a gap of 1 is cut to 0.9, and a gap of 0.05 lands exactly on `to`. That
// early exit also keeps a zero vector, when both points are equal, out of `Normalized`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

} // namespace

void GroundScan::Describe(Type<GroundScan>& type) {
    type.Field("_maxLerpDistance", &GroundScan::_maxLerpDistance);
    type.Field("_maxRaycastDistance", &GroundScan::_maxRaycastDistance);
    type.Field("_scanDelayDuration", &GroundScan::_scanDelayDuration);
    type.Field("_anchorStartingPosition", &GroundScan::_anchorStartingPosition);
    type.Field("_editorCameraStartRotation", &GroundScan::_editorCameraStartRotation);
    type.Operation("OnAutomaticHitTest", &GroundScan::OnAutomaticHitTest);
}

void GroundScan::OnEnable() {
    _anchorPlane->Object().SetActive(true);
    _scanDelay = StartRoutine(DelayingScan());
}

// Resets both flags so that the next enabling waits out the whole delay again. The routine is
// stopped too, or a delay still pending could open the scan afterwards.
void GroundScan::OnDisable() {
    _foundPlane = false;
    _canScan = false;
    _scanDelay.Stop();
}

Routine GroundScan::DelayingScan() {
    co_await Seconds{_scanDelayDuration};
    _canScan = true;
}

void GroundScan::OnStep() {
    const Ray gaze{_camera->Position(), _camera->Forward()};
    if (const auto hit = Raycast(gaze, _maxRaycastDistance, LayerMask::Of(_anchorPlane->Object().GetLayer()))) {
        // Runs before the target is updated, so the hook still sees the previous
        // `_positionToLerp`. It is called again on each hit until a subclass sets `_foundPlane`.
        if (!_foundPlane && _canScan) OnFirstRayHit();
        _positionToLerp = hit->point;
    }
    // Also runs when the ray misses: the content then goes on towards the last target.
    _contentTransform->SetPosition(MoveTowards(_contentTransform->Position(), _positionToLerp, _maxLerpDistance));
    LookAtIgnoreY(*_contentTransform, *_camera);
}

void GroundScan::LookAtIgnoreY(Transform& obj, const Transform& objToLookAt) {
    // `LookAt` may change all three angles, so pitch and roll are put back from this copy and only
    // the yaw is kept.
    const Vec3 before = obj.EulerAngles();
    obj.LookAt(objToLookAt.Position());
    obj.SetEulerAngles({before.x, obj.EulerAngles().y, before.z});
}

void GroundScan::OnAutomaticHitTest(const std::optional<Pose>& hitTestResult) {
    if (hitTestResult && _canScan) OnFloorHit(*hitTestResult);
}

void GroundScan::AnchorAt(const Pose& hit) {
    if (!_deviceTracker) return;
    const Shared<Anchor> anchor = _deviceTracker->CreatePlaneAnchor("Anchor_" + Uuid::CreateUuid(), hit);
    // The anchor object keeps the anchor it had.
    if (!anchor) return Log::Error("Could not create Anchor.");
    _anchorPlane->Configure(anchor);
}

void GroundScan::LayPlane(Quat rotation) const {
    _anchorPlane->GetTransform().SetPosition(_positionToLerp);
    _anchorPlane->GetTransform().SetRotation(rotation);
    const Vec3 grid = _planeGrid->Position();
    _planeGrid->SetPosition({grid.x, _positionToLerp.y, grid.z});
}

void GroundScan::OnAnchorRemoved(const Shared<Anchor>& anchor) {
    // An anchor that has since been replaced no longer matches, and its removal leaves the current
    // one alone.
    if (_anchorPlane && _anchorPlane->CurrentAnchor() == anchor) _anchorPlane->Unconfigure();
}

void GroundScan::WatchAnchors(Handle<DeviceTracker> tracker) {
    // Must come before the assignment, while `_deviceTracker` still names the tracker that was
    // listened to. It also prevents a second registration when the same tracker is passed again.
    UnwatchAnchors();
    _deviceTracker = tracker;
    if (tracker) tracker->OnAnchorRemoved.Add(this, &GroundScan::OnAnchorRemoved);
}

void GroundScan::UnwatchAnchors() const {
    if (_deviceTracker) _deviceTracker->OnAnchorRemoved.Remove(this);
}

void GroundScan::ApplyEditorRotation() const {
    if (Device::IsEditor()) _camera->SetEulerAngles(_editorCameraStartRotation);
}

} // namespace Pelmar::Common
