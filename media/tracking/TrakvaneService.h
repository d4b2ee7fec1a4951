#pragma once

#include "media/tracking/TrackingService.h"

namespace Vantel {
class Camera;
class Template;
class Tracker;
} // namespace Vantel

namespace Pelmar::Services {

/// The hub's AR tracking. It makes the AR camera and the plane search from templates, and is started and stopped around
/// each use:
///
///     co_await tracking->StartTrakvane();
///     if (tracking->IsRunning()) tracking->SetPlaneTrackingEnabled(true);
class TrakvaneService final : public Common::TrackingService<HostCopy, Services::PelmarDataSet> {
public:
    /// With the code and its text.
    using Evt_TrakvaneError = Vantel::Event<int, std::string>;
    /// With the target's name.
    using Evt_TargetTrackingUpdate = Vantel::Event<std::string, TrackedStatus>;

    static void Describe(Vantel::Type<TrakvaneService>& type);

    /// Tracking has been stopped by the time that this is raised.
    Evt_TrakvaneError Evt_TrakvaneInitFailed;
    Evt_TargetTrackingUpdate Evt_ImageTrackingStatusUpdated;
    /// With the anchor object, for every hit on the floor until the search is switched off.
    Vantel::Event<Vantel::Handle<Vantel::Transform>> Evt_PlaneTrackingFound;

    /// Waits for the camera permission, without asking for it, and leaves every tracker off. A start that fails or is
    /// stopped on the way ends without `IsRunning`.
    Vantel::RoutineHandle StartTrakvane() { return StartRoutine(StartTrakvane({})); }
    /// The same, for the caller to run. `onTrakvaneInit` may be empty.
    Vantel::Routine StartTrakvane(std::function<void()> onTrakvaneInit);
    /// Forgets every dataset too.
    void StopTrakvane();
    bool IsRunning() const { return _isRunning; }

    bool TargetTrackingEnabled() const { return IsImageTrackerActive(); }
    void SetTargetTrackingEnabled(bool enabled);
    void SetPlaneTrackingEnabled(bool enabled) { EnablePlaneTracking(enabled); }
    /// Switches both the following of the phone and the search.
    void EnablePlaneTracking(bool enable);
    void SearchForPlanes(bool search);
    static void EnableTracker(bool enable, const Vantel::Handle<Vantel::Tracker>& tracker);

    Vantel::Handle<Vantel::Transform> ARContainer() const { return _arContainer; }
    /// Its object is active only from a start to the next stop.
    Vantel::Handle<Vantel::Camera> Camera() const { return _trakvaneCamera; }
    Vantel::Handle<Vantel::ContentPositioning> ContentPositioning() const { return _contentPositioningBehaviour; }

    Vantel::Shared<Vantel::Dataset> CreateDataSet(Vantel::ImageTracker& tracker, const PelmarDataSet& record) override;
    void OnTrackingStatusChanged(const std::string& target, Vantel::TrackingStatus prevStatus,
                                 Vantel::TrackingStatus nextStatus) override;

private:
    void Setup() override;
    void SetupPlaneSearch();
    Vantel::Routine Load() override;
    void Cleanup() override;
    void OnInitFailed(int code, const std::string& text) override;
    XmlFile WriteOwnFiles(const PelmarDataSet& record) const override;
    Vantel::Handle<Common::TrackableEventHandler> Adopt(Vantel::SceneObject& target) const override;

    bool _delayedInitialization = false;
    Vantel::Shared<Vantel::Template> _cameraTemplate;
    Vantel::Shared<Vantel::Template> _sixDoFTemplate;
    Vantel::Handle<Vantel::SceneObject> _planeIndicator;

    Vantel::Handle<Vantel::Camera> _trakvaneCamera;
    Vantel::Handle<Vantel::Transform> _trackedTargets;
    bool _isRunning = false;
    int _stops = 0; ///< Lets a start that waits see that it has been overtaken.
};

} // namespace Pelmar::Services
