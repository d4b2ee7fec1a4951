#pragma once

#include "content/ILoadableService.h"
#include "engine/ar/ArDevice.h"
#include "engine/device/Device.h"
#include "media/tracking/DatasetKeeper.h"
#include "media/tracking/TrackedStatus.h"

namespace Vantel {
class AnchorInputListener;
class ArCamera;
class ContentPositioning;
class PlaneFinder;
} // namespace Vantel

namespace Pelmar::Common {

class GroundScan;

struct CameraDeviceSettings {
    static void Describe(Vantel::Type<CameraDeviceSettings>& type);

    Vantel::Platform Platform = Vantel::Platform::Android;
    Vantel::VideoMode CameraDeviceMode = Vantel::VideoMode::Default;
    Vantel::FocusMode FocusMode = Vantel::FocusMode::ContinuousAuto;
};

/// What the two AR tracking services share: the steps of starting the session, and the switches of the plane search.
/// They differ in when they take those steps.
template <class Copy, class Record>
class TrackingService : public DatasetKeeper<Copy, Record>, public ILoadableService<Copy> {
public:
    using TrackedStatus = Common::TrackedStatus;
    using CameraDeviceSettings = Common::CameraDeviceSettings;

    static void Describe(Vantel::Type<TrackingService>& type);

    float Progress() const override { return _progress; }
    /// `Error` after a load whose initialisation failed.
    Common::Status Status() const override { return _status; }
    void Retry() override { this->Reload(); }

    /// Whether the floor can be found, and the phone followed as it moves and not only as it turns.
    bool ARSupported() const;
    bool PlaneTrackingEnabled() const;

    /// Logs the code's text and raises this copy's event with it.
    void OnTrakvaneInitializationError(int code);

protected:
    /// The pause at the end of a start, in seconds.
    static constexpr float SettleTime = 1;

    /// The copy's answer to an initialisation failure.
    virtual void OnInitFailed(int code, const std::string& text) = 0;

    static bool HasCameraPermission();
    static bool IsImageTrackerActive();

    void BeginLoad();
    void EndLoad();
    /// Enables the camera and asks the session to initialise. Poll `InitializationHasEnded` once a frame from then on.
    void BeginInitialization();
    bool InitializationHasEnded();
    /// Disables the camera, and hears of no more failures.
    void ReleaseSession();
    void ApplyCameraSettings() const;
    /// The floor is looked for only where AR is supported; the ground-plane finder runs either way.
    void SetPlaneSearch(bool search) const;

    Vantel::Handle<Vantel::Transform> _arContainer;
    Vantel::Handle<Vantel::ArCamera> _trakvaneCameraBehaviour;
    Vantel::Handle<Vantel::AnchorInputListener> _anchorInputListener;
    Vantel::Handle<Vantel::PlaneFinder> _planeFinderBehaviour;
    Vantel::Handle<Vantel::ContentPositioning> _contentPositioningBehaviour;
    Vantel::Handle<GroundScan> _planeFinderHandler;
    float _progress = 0;
    bool _initFailed = false;

private:
    bool _supportARInEditor = false;
    std::vector<CameraDeviceSettings> _cameraDeviceSettings;
    Common::Status _status = Common::Status::Inactive;
};

} // namespace Pelmar::Common
