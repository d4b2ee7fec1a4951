/*
 * Reduces a stream of tracking statuses to events at the changes, by comparing each status with
 * the last one remembered.
 */
#include "media/tracking/CallbackAnchorEventHandler.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "media/twins/CallbackEventHandlers.h"

using namespace Vantel;

namespace Pelmar::Common {

void AnchorEventHandler::Describe(Type<AnchorEventHandler>& type) {
    type.Event("OnFoundTracking", &AnchorEventHandler::OnFoundTracking);
    type.Event("OnLostTracking", &AnchorEventHandler::OnLostTracking);
    type.Operation("Test", &AnchorEventHandler::Test);
}
VANTEL_TYPE(::CallbackAnchorEventHandler);
VANTEL_TYPE(Venturis::CallbackAnchorEventHandler);

void AnchorEventHandler::UpdateStatus(TrackingStatus status) {
    const TrackedStatus next = ToTrackedStatus(status);
    // An unknown status is not stored, so Tracked, Unknown, Tracked raises the found event once.
    if (next == TrackedStatus::Unknown) return;
    // Stored before the events, so listeners run with the new status in place. A first status of
    // Lost raises nothing.
    const bool wasTracked = std::exchange(_currentStatus, next) == TrackedStatus::Tracked;
    if (next == TrackedStatus::Tracked && !wasTracked) OnFoundTracking.Raise();
    if (next == TrackedStatus::Lost && wasTracked) OnLostTracking.Raise();
}

void AnchorEventHandler::OnDisable() {
    AnchorStage::OnDisable();
    // Raises no lost event, but the next Tracked counts as found again.
    _currentStatus = TrackedStatus::Unknown;
}

} // namespace Pelmar::Common

void CallbackAnchorEventHandler::OnTrackerUpdate(TrackingStatus status, TrackingStatusInfo info) {
    UpdateStatus(status);
    AnchorStage::OnTrackerUpdate(status, info);
}
