/*
 * Runs the AR device through its states and passes its findings on to the camera, the anchor
 * stages and the image tracker. All of this happens in the input phase, where one frame may go
 * from a finished initialisation through collecting trackers to tracking. Calls out to listeners
 * and components go through Contain, and any of them may change the session, so state and trackers
 * are tested again after them.
 */
#include "engine/ar/ArSession.h"

#include "engine/ar/AnchorStage.h"
#include "engine/ar/ArCamera.h"
#include "engine/ar/DeviceTracker.h"
#include "engine/ar/ImageTracker.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"
#include "engine/scene/Transform.h"

namespace Vantel {
namespace {

ArDevice* AttachedDevice() {
    return Engine::Backend<ArDevice>();
}

} // namespace

ArSession& ArSession::Get() {
    return Engine::Get<ArSession>();
}

ArSession::ArSession() = default;
ArSession::~ArSession() = default;

void ArSession::Initialize() {
    if (_state != State::Off) return;
    _state = State::Initializing;
    // With no device the state still advances, and the next Run reports DeviceNotSupported.
    if (ArDevice* device = AttachedDevice()) device->Open();
}

void ArSession::Deinitialize() {
    _state = State::Off;
    // The trackers are only set aside, as one of them may be further up the call stack. Run
    // destroys them.
    _retired.push_back(std::move(_imageTracker));
    _retired.push_back(std::move(_terrainTracker));
    _retired.push_back(std::move(_deviceTracker));
    if (ArDevice* device = AttachedDevice()) device->Close();
}

bool ArSession::HasPlatformTracking() const {
    return AttachedDevice() && AttachedDevice()->HasPlatformTracking();
}

bool ArSession::SetFocusMode(FocusMode mode) {
    return IsInitialized() && AttachedDevice()->SetFocusMode(mode);
}

void ArSession::SelectVideoMode(VideoMode mode) {
    if (IsInitialized()) AttachedDevice()->SelectVideoMode(mode);
}

Handle<ImageTracker> ArSession::GetImageTracker() const {
    return _imageTracker.get();
}

Handle<Tracker> ArSession::GetTerrainTracker() const {
    return _terrainTracker.get();
}

Handle<DeviceTracker> ArSession::GetDeviceTracker() const {
    return _deviceTracker.get();
}

std::optional<Pose> ArSession::HitFloor(Vec2 screenPoint) const {
    if (!_camera || !_deviceTracker) return {};
    return _deviceTracker->HitFloor(_camera->GetComponent<Camera>()->ScreenRay(screenPoint));
}

void ArSession::Run(Phase phase) {
    if (phase != Phase::Input) return;
    _retired.clear();
    if (_state == State::Initializing) AwaitOutcome();
    if (_state == State::Initialized) CollectTrackers(*AttachedDevice());
    // Asked anew, because a listener of OnStarted may have called Deinitialize.
    if (IsInitialized()) Track(*AttachedDevice());
}

void ArSession::AwaitOutcome() {
    const std::optional<int> outcome = AttachedDevice() ? AttachedDevice()->Outcome() : DeviceNotSupported;
    if (outcome == ArDevice::Ready) {
        _state = State::Initialized;
    } else if (outcome) {
        // This comes before the event, so that a listener can call Initialize at once without its
        // new state being overwritten. An empty outcome means to go on waiting.
        Deinitialize();
        Contain([&] { OnInitializationError.Raise(*outcome); });
    }
}

void ArSession::CollectTrackers(ArDevice& device) {
    if (!_imageTracker && device.HasTracker(TrackerKind::Image)) _imageTracker = std::make_unique<ImageTracker>(device);
    if (!_terrainTracker && device.HasTracker(TrackerKind::Terrain)) {
        _terrainTracker = std::make_unique<Tracker>(device, TrackerKind::Terrain);
    }
    if (!_deviceTracker && device.HasTracker(TrackerKind::Device)) {
        _deviceTracker = std::make_unique<DeviceTracker>(device);
    }
    // Trackers may turn up in different frames, so this is tried each frame until all three and a
    // camera are there. Moving to Started first keeps the event from being raised twice.
    if (!_imageTracker || !_terrainTracker || !_deviceTracker || !_camera) return;
    _state = State::Started;
    Contain([&] { OnStarted.Raise(); });
}

void ArSession::Track(const ArDevice& device) {
    const std::optional<Pose> pose = _camera && _deviceTracker ? _deviceTracker->CameraPose() : std::nullopt;
    if (_camera) Contain([&] { _camera->Follow(pose, device.FieldOfView()); });
    // Iterates over a copy, since a stage's callback may enable or disable stages and so change
    // the list. A stage destroyed meanwhile leaves an empty handle.
    for (const Handle<AnchorStage>& stage : std::vector{_stages}) {
        if (stage) Contain([&] { stage->Follow(pose.has_value()); });
    }
    // Comes after the camera has moved, so that the tracker is given its transform for this frame.
    if (_imageTracker) _imageTracker->Track(_camera ? &_camera->GetTransform() : nullptr);
}

} // namespace Vantel
