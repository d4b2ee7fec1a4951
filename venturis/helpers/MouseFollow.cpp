/*
 * Places its object at the pointer's point in the world while the pointer is held, and can switch
 * its children off on release. `_hidden` links the two: the first frame without a hold sets it,
 * and the next press finds it set and starts afresh.
 */
#include "venturis/helpers/MouseFollow.h"

#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void MouseFollow::Describe(Type<MouseFollow>& type) {
    type.Field("_camera", &MouseFollow::_camera);
    type.Field("_lerp", &MouseFollow::_lerp);
    type.Field("_speed", &MouseFollow::_speed);
    type.Field("_distanceFromCamera", &MouseFollow::_distanceFromCamera);
    type.Field("_hideWhenInactive", &MouseFollow::_hideWhenInactive);
}

void MouseFollow::OnStep() {
    if (Input::PointerHeld()) return Follow();
    // Set even when nothing is to be hidden, since it also marks the next hold as a new press.
    if (!std::exchange(_hidden, true) && _hideWhenInactive) ShowChildren(false);
}

void MouseFollow::Follow() {
    const Vec3 point = _camera->ScreenToWorld({Input::PointerPosition(), _distanceFromCamera});
    Transform& own = GetTransform();
    if (std::exchange(_hidden, false)) {
        if (!_hideWhenInactive) ShowChildren(false);
        own.SetPosition(point);
        ShowChildren(true);
    }
    // The exponential evens the glide out over frame rates: at speed 8, a frame of 0.1 seconds
    // covers about 55 percent of the gap.
    own.SetPosition(_lerp ? Lerp(own.Position(), point, 1 - std::exp(-_speed * Clock::FrameTime())) : point);
}

void MouseFollow::ShowChildren(bool shown) const {
    for (const Handle<Transform>& child : GetTransform().Children()) child->Object().SetActive(shown);
}

VANTEL_TYPE(MouseFollow);

} // namespace Pelmar::Venturis
