#pragma once

#include "engine/ar/ArDevice.h"
#include "engine/runtime/Subsystem.h"
#include "engine/scene/Event.h"

namespace Vantel {

class AnchorStage;
class ArCamera;
class DeviceTracker;
class ImageTracker;
class Tracker;

/// AR tracking, on the attached `ArDevice`. Early in each frame, before any step, it moves the enabled `ArCamera`, the
/// anchor stages and the tracked targets, and raises its events. Without such a camera nothing is tracked.
class ArSession final : public Subsystem {
public:
    /// What initialisation reports where there is no device.
    static constexpr int DeviceNotSupported = -2;

    static ArSession& Get();
    ArSession();
    ~ArSession() override;

    /// With a negative code. The session may then be initialised again.
    Event<int> OnInitializationError;
    /// Once for each initialisation, when the trackers are there and the camera runs.
    Event<> OnStarted;

    /// Takes at least a frame. Does nothing while it is under way, or once it has succeeded.
    void Initialize();
    bool IsInitialized() const { return _state == State::Initialized || _state == State::Started; }
    /// The trackers go at the start of the next frame, so a tracker's own listener may call it.
    void Deinitialize();

    bool HasPlatformTracking() const;
    bool SetFocusMode(FocusMode mode);
    void SelectVideoMode(VideoMode mode);

    /// Each is empty until some time after initialisation.
    Handle<ImageTracker> GetImageTracker() const;
    Handle<Tracker> GetTerrainTracker() const;
    Handle<DeviceTracker> GetDeviceTracker() const;

    /// Where the running camera sees the floor at a point of the screen, in pixels.
    std::optional<Pose> HitFloor(Vec2 screenPoint) const;

    void Run(Phase phase) override;

private:
    friend class AnchorStage;
    friend class ArCamera;

    enum class State { Off, Initializing, Initialized, Started };

    void AwaitOutcome();
    void CollectTrackers(ArDevice& device);
    void Track(const ArDevice& device);

    State _state = State::Off;
    std::unique_ptr<ImageTracker> _imageTracker;
    std::unique_ptr<Tracker> _terrainTracker;
    std::unique_ptr<DeviceTracker> _deviceTracker;
    std::vector<std::unique_ptr<Tracker>> _retired;
    Handle<ArCamera> _camera;
    std::vector<Handle<AnchorStage>> _stages;
};

} // namespace Vantel
