/*
 * Subscribes to the tracked target on the same object and passes its status changes on with the
 * name added.
 */
#include "media/tracking/CallbackTrackableEventHandler.h"

#include "engine/reflect/Type.h"
#include "media/twins/CallbackEventHandlers.h"

using namespace Vantel;

namespace Pelmar::Common {

void TrackableEventHandler::Describe(Type<TrackableEventHandler>& type) {
    type.Event("onTrackingStatusChanged", &TrackableEventHandler::onTrackingStatusChanged);
}
VANTEL_TYPE(::CallbackTrackableEventHandler);
VANTEL_TYPE(Venturis::CallbackTrackableEventHandler);

void TrackableEventHandler::OnCreate() {
    _target = GetComponent<TrackedTarget>();
    // Without a target on the object, the component stays silent.
    if (_target) _target->OnStatusChanged.Add(this, &TrackableEventHandler::Relay);
}

void TrackableEventHandler::OnDestroy() {
    // Otherwise the target would go on calling a destroyed component. The target itself may
    // already be gone.
    if (_target) _target->OnStatusChanged.Remove(this);
}

void TrackableEventHandler::Relay(TrackingStatus previous, TrackingStatus next) {
    onTrackingStatusChanged.Raise(_target->TargetName(), previous, next);
}

} // namespace Pelmar::Common
