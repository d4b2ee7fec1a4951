/*
 * Registers with the session while enabled, and is then told once a frame whether its anchor can
 * be followed. The object takes the anchor's pose only while the status counts as found.
 */
#include "engine/ar/AnchorStage.h"

#include "engine/ar/ArSession.h"
#include "engine/ar/DeviceTracker.h"
#include "engine/scene/Transform.h"

namespace Vantel {

void AnchorStage::OnEnable() {
    ArSession::Get()._stages.emplace_back(this);
}

void AnchorStage::OnDisable() {
    std::erase(ArSession::Get()._stages, Handle{this});
}

// A removed anchor is reported as having no pose, just like a lost device, so overrides hear of
// both.
void AnchorStage::Follow(bool deviceIsTracked) {
    if (deviceIsTracked && _anchor && !_anchor->removed) {
        OnTrackerUpdate(TrackingStatus::Tracked, TrackingStatusInfo::Normal);
    } else {
        OnTrackerUpdate(TrackingStatus::NoPose, TrackingStatusInfo::Unknown);
    }
}

void AnchorStage::OnTrackerUpdate(TrackingStatus status, TrackingStatusInfo) {
    if (!_anchor || !IsFound(status)) return;
    GetTransform().SetPosition(_anchor->pose.position);
    GetTransform().SetRotation(_anchor->pose.rotation);
}

} // namespace Vantel
