#pragma once

#include "engine/ar/Tracker.h"
#include "engine/scene/Event.h"

namespace Vantel {

/// A place in the room. It lasts while someone holds it, until the device tracker stops.
struct Anchor {
    std::string name;
    Pose pose;
    bool removed = false;
};

/// Follows the phone. While it runs the scene's space is fixed to the room, with its origin where the camera was when
/// it started, and y up.
class DeviceTracker final : public Tracker {
public:
    explicit DeviceTracker(ArDevice& device) : Tracker(device, TrackerKind::Device) {}

    Event<Shared<Anchor>> OnAnchorRemoved;

    bool Start() override;
    /// Removes every anchor.
    void Stop() override;

    /// Empty while it is inactive.
    Shared<Anchor> CreatePlaneAnchor(std::string name, const Pose& hit);

    /// Both are in the scene's space, and give nothing while it is inactive.
    std::optional<Pose> CameraPose() const;
    std::optional<Pose> HitFloor(const Ray& ray) const;

private:
    Vec3 _origin; ///< In the device's space.
    std::vector<std::weak_ptr<Anchor>> _anchors;
};

} // namespace Vantel
