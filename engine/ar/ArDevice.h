#pragma once

#include <optional>
#include <vector>

#include "engine/ar/Likeness.h"
#include "engine/ar/Pose.h"

namespace Vantel {

enum class TrackerKind { Image, Terrain, Device };
enum class FocusMode { Normal, OneShotAuto, ContinuousAuto, Infinity, Macro };
enum class VideoMode { Default, OptimizeSpeed, OptimizeQuality };

/// A printed picture that the camera can make out. Its forward axis points into the paper.
struct Sighting {
    Likeness likeness;
    Pose pose;
};

/// The back-end behind `ArSession`: what the phone makes of its surroundings. It answers in a space of its own, in
/// metres and with y up. Main thread only.
class ArDevice {
public:
    static constexpr int Ready = 0;

    virtual ~ArDevice() = default;

    /// Begins to initialise. Nothing comes of `Outcome` until that has ended; then `Ready` or a negative code.
    virtual void Open() = 0;
    virtual std::optional<int> Outcome() const = 0;
    virtual void Close() = 0;

    /// Whether the platform's own AR service does the tracking. Without it there is no position and no floor.
    virtual bool HasPlatformTracking() const = 0;
    /// A tracker may appear some time after the device is ready.
    virtual bool HasTracker(TrackerKind kind) const = 0;
    /// Both answer whether the device agrees.
    virtual bool StartTracker(TrackerKind kind) = 0;
    virtual bool SetFocusMode(FocusMode mode) = 0;
    virtual void SelectVideoMode(VideoMode mode) = 0;

    virtual Pose CameraPose() const = 0;
    /// From the top of an upright phone's screen to the bottom, in degrees.
    virtual float FieldOfView() const = 0;
    virtual std::optional<Pose> HitFloor(const Ray& ray) const = 0;
    virtual std::vector<Sighting> PicturesInView() = 0;
};

} // namespace Vantel
