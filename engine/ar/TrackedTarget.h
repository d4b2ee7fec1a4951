#pragma once

#include "engine/ar/DatasetFiles.h"
#include "engine/ar/TrackingStatus.h"
#include "engine/scene/Component.h"

namespace Vantel {

/// Stands for one target of a loaded dataset. While that is tracked, its object lies where the print does.
class TrackedTarget final : public Component {
public:
    explicit TrackedTarget(Shared<const ImageTarget> target) : _target(std::move(target)) {}

    /// With the previous status and the new.
    Event<TrackingStatus, TrackingStatus> OnStatusChanged;

    const ImageTarget& Target() const { return *_target; }
    const std::string& TargetName() const { return _target->name; }

private:
    friend class ImageTracker;

    Shared<const ImageTarget> _target;
    TrackingStatus _status = TrackingStatus::NoPose;
};

} // namespace Vantel
