/*
 * Converts between the device's space and the scene's, which differ by a shift of `_origin`, and
 * keeps weak references to the anchors it made so that stopping can mark them removed.
 */
#include "engine/ar/DeviceTracker.h"

#include <utility>

namespace Vantel {

bool DeviceTracker::Start() {
    // A second start while active must not move the origin under content already placed.
    if (!IsActive()) _origin = _device.CameraPose().position;
    return Tracker::Start();
}

void DeviceTracker::Stop() {
    Tracker::Stop();
    // The tracker is already inactive and the list already emptied, so a handler cannot change the
    // list being walked.
    for (const std::weak_ptr<Anchor>& made : std::exchange(_anchors, {})) {
        if (const Shared<Anchor> anchor = made.lock()) {
            anchor->removed = true;
            OnAnchorRemoved.Raise(anchor);
        }
    }
}

Shared<Anchor> DeviceTracker::CreatePlaneAnchor(std::string name, const Pose& hit) {
    if (!IsActive()) return {};
    std::erase_if(_anchors, [](const std::weak_ptr<Anchor>& made) { return made.expired(); });
    const auto anchor = MakeShared<Anchor>(std::move(name), hit);
    _anchors.push_back(anchor.Pointer());
    return anchor;
}

std::optional<Pose> DeviceTracker::CameraPose() const {
    if (!IsActive()) return {};
    const Pose pose = _device.CameraPose();
    return Pose{_device.HasPlatformTracking() ? pose.position - _origin : Vec3{0}, pose.rotation};
}

std::optional<Pose> DeviceTracker::HitFloor(const Ray& ray) const {
    if (!IsActive() || !_device.HasPlatformTracking()) return {};
    // The ray goes into the device's space and the hit comes back; a shift leaves directions
    // alone.
    std::optional<Pose> hit = _device.HitFloor({ray.origin + _origin, ray.direction});
    if (hit) hit->position -= _origin;
    return hit;
}

} // namespace Vantel
