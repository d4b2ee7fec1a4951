/*
 * Turns a held pointer into a tap or a drag, and passes the object's state to its own animator and
 * to the content below. OnStep picks one path a frame: LetGo without a held pointer, Hold until
 * the hold has lasted long enough, then DragAlong until release. `_arObjectHeld` and `_dragging`
 * carry the gesture between frames, apart from the animator's drag parameter, which SetIsDrag can
 * change without ending a drag.
 */
#include "media/twins/ARObject.h"

#include "core/twins/MouseUtils.h"
#include "engine/animation/Animator.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Raycast.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "media/twins/ARContent.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

constexpr std::string_view ResetPlacement = "Reset";
constexpr std::string_view MoveEnabled = "MovementEnabled";
constexpr std::string_view Drag = "IsDrag";
constexpr std::string_view Placed = "IsPlaced";
constexpr std::string_view FoundPlane = "FoundPlane";

} // namespace

void ARObject::Describe(Type<ARObject>& type) {
    type.Field("_minHoldDuration", &ARObject::_minHoldDuration);
    type.Field("_maxMoveDistance", &ARObject::_maxMoveDistance);
    type.Field("_movePlane", &ARObject::_movePlane);
    type.Field("_content", &ARObject::_content);
    type.Operation("HapticFeedback", &ARObject::HapticFeedback);
    type.Operation("ResetState", &ARObject::ResetState);
    type.Operation("TriggerTap", &ARObject::TriggerTap);
}
VANTEL_TYPE(ARObject);

// Needs an Animator and a Collider on the same object, as neither is tested before use.
void ARObject::OnCreate() {
    _animator = GetComponent<Animator>();
    GetComponent<Collider>()->SetSolid(false);
}

// Searched anew on each call, so content put in later is reached too.
std::vector<Handle<ARContent>> ARObject::Contents() const {
    return Object().GetComponentsInChildren<ARContent>();
}

bool ARObject::MovementEnabled() const {
    return _animator->GetBool(MoveEnabled);
}

void ARObject::SetMovementEnabled(bool enabled) {
    SetIsActive(enabled);
    _animator->SetBool(MoveEnabled, enabled);
}

void ARObject::SetIsActive(bool active) {
    for (const Handle<ARContent>& content : Contents()) content->SetActive(active);
}

bool ARObject::IsPlaced() const {
    return _animator->GetBool(Placed);
}

void ARObject::SetIsPlaced(bool placed) {
    for (const Handle<ARContent>& content : Contents()) content->SetPlaced(placed);
    _animator->SetBool(Placed, placed);
}

bool ARObject::IsDrag() const {
    return _animator->GetBool(Drag);
}

void ARObject::SetIsDrag(bool drag) {
    _animator->SetBool(Drag, drag);
}

void ARObject::SetPlaneFound(bool found) {
    _animator->SetBool(FoundPlane, found);
}

void ARObject::ResetState() {
    _animator->SetTrigger(ResetPlacement);
}

// Contents finds only what is on active objects, so state set while the children are switched off
// does not reach an ARContent on them.
void ARObject::SetContentVisible(bool visible) {
    _contentVisible = visible;
    for (const Handle<Transform>& child : _content->Children()) child->Object().SetActive(visible);
}

void ARObject::TriggerTap() {
    for (const Handle<ARContent>& content : Contents()) content->Interact();
    OnInteraction.Raise();
}

void ARObject::HapticFeedback() {
    Device::Vibrate();
}

void ARObject::OnStep() {
    if (!Input::PointerHeld()) return LetGo();
    if (!_mainCamera) _mainCamera = Camera::Main();
    if (!_mainCamera) return;
    const Ray ray = _mainCamera->ScreenRay(Input::PointerPosition());
    _dragging ? DragAlong(ray) : Hold(ray);
}

void ARObject::Hold(const Ray& ray) {
    if (MouseUtils::IsPointerOverUiObject()) return;
    const std::optional<RayHit> hit = Raycast(ray, _maxMoveDistance, LayerMask::Of(Object().GetLayer()));
    if (!hit) return;

    // Hitting another object of the same layer ends the hold, so coming back starts the time
    // again.
    if (&hit->collider->Object() != &Object()) {
        if (std::exchange(_arObjectHeld, false)) SetIsDrag(false);
        return;
    }
    // The start is taken on the first frame of a hold only. With a minimum of 0.5 and a start at
    // 10, the object is still merely held at 10.5, and the first frame after that begins the drag.
    if (!std::exchange(_arObjectHeld, true)) _timeHeldStart = Clock::Now();
    if (!MovementEnabled() || Clock::Now() - _timeHeldStart <= _minHoldDuration) return;
    SetIsDrag(true);
    _dragging = true;
}

void ARObject::DragAlong(const Ray& ray) {
    const std::optional<RayHit> hit = Raycast(ray, _maxMoveDistance, LayerMask::Of(_movePlane->GetLayer()));
    if (!hit || &hit->collider->Object() != _movePlane.Get()) return;
    // The height is kept: an object at (0, 0.2, 0) with a hit at (1, 0, 2) moves to (1, 0.2, 2).
    GetTransform().SetPosition({hit->point.x, GetTransform().Position().y, hit->point.z});
}

void ARObject::LetGo() {
    // Worked out before the flags are cleared below. This method runs on every frame without a
    // held pointer, so clearing `_arObjectHeld` is also what limits a press to one tap.
    const bool tapped = _arObjectHeld && !_dragging && MovementEnabled();
    _arObjectHeld = false;
    _dragging = false;
    SetIsDrag(false);
    if (tapped) TriggerTap();
}

} // namespace Pelmar::Venturis
