#pragma once

#include "engine/ar/ArDevice.h"

namespace Halcyra {

class PhonePose;

/// The phone's AR, worked out from the room's measures and the phone's pose. Like a real one it takes a moment to
/// start, and its trackers appear one by one.
class RoomTracking final : public Vantel::ArDevice {
public:
    explicit RoomTracking(const PhonePose& pose) : _pose(pose) {}

    /// A floor that is not visible is still there in the picture, but is never found.
    void SetFloorVisible(bool visible) { _floorVisible = visible; }
    void SetPlatformTracking(bool available) { _platformTracking = available; }
    /// How initialisation ends from now on: `Ready` or a negative code.
    void SetOutcome(int outcome) { _outcome = outcome; }

    void Open() override;
    std::optional<int> Outcome() const override;
    void Close() override { _openedAt.reset(); }

    bool HasPlatformTracking() const override { return _platformTracking; }
    bool HasTracker(Vantel::TrackerKind kind) const override;
    bool StartTracker(Vantel::TrackerKind kind) override { return HasTracker(kind); }
    bool SetFocusMode(Vantel::FocusMode mode) override { return mode != Vantel::FocusMode::Macro; }
    /// The room is drawn in one way only.
    void SelectVideoMode(Vantel::VideoMode) override {}

    Vantel::Pose CameraPose() const override;
    float FieldOfView() const override;
    std::optional<Vantel::Pose> HitFloor(const Vantel::Ray& ray) const override;
    std::vector<Vantel::Sighting> PicturesInView() override;

private:
    bool HasBeenOpenFor(double seconds) const;
    bool SeesTarget() const;

    const PhonePose& _pose;
    bool _floorVisible = true;
    bool _platformTracking = true;
    int _outcome = Ready;
    std::optional<double> _openedAt;
    std::optional<Vantel::Likeness> _target;
};

} // namespace Halcyra
