/*
 * Shows a cue while a target is out of the camera's view and points an arrow towards it. Each step
 * first decides whether the cue is wanted, then moves the alpha a little that way, and turns the
 * arrow only while it is wanted.
 */
#include "venturis/helpers/ViewCue.h"

#include <cmath>

#include "engine/canvas/CanvasGroup.h"
#include "engine/math/Matrix.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void ViewCue::Describe(Type<ViewCue>& type) {
    type.Field("_camera", &ViewCue::_camera);
    type.Field("_target", &ViewCue::_target);
    type.Field("_pointer", &ViewCue::_pointer);
    type.Field("_fadeRate", &ViewCue::_fadeRate);
}

void ViewCue::OnCreate() {
    _group = GetComponent<CanvasGroup>();
}

void ViewCue::OnEnable() {
    if (_group) _group->SetAlpha(0);
}

bool ViewCue::TargetInView() const {
    if (!_camera || !_target) return false;
    const Vec3 viewport = _camera->WorldToViewport(_target->Position());
    // A point behind the camera can still project into the 0 to 1 square, so the depth must be
    // positive too.
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

void ViewCue::OnStep() {
    // `TargetInView` is also false without a camera or a target, so both are tested again to let
    // the cue fade out then.
    const bool shown = _camera && _target && !TargetInView();
    if (_group) {
        const float step = _fadeRate * Clock::FrameTime();
        const float alpha = _group->Alpha();
        _group->SetAlpha(shown ? std::min(1.0f, alpha + step) : std::max(0.0f, alpha - step));
    }
    if (!shown || !_pointer) return;
    // The target's place in the camera's own frame says which way to turn, behind the camera as well as before it.
    const Vec3 local = TransformPoint(_camera->WorldToCamera(), _target->Position());
    // The arrow points up at 0 degrees, hence the 90 taken off: a target to the right has an angle
    // of 0 and gives -90. One exactly on the axis behind has no direction, and gets 180, straight
    // down.
    const float degrees = local.x == 0 && local.y == 0 ? 180 : glm::degrees(std::atan2(local.y, local.x)) - 90;
    _pointer->SetLocalEulerAngles({0, 0, degrees});
}

VANTEL_TYPE(ViewCue);

} // namespace Pelmar::Venturis
