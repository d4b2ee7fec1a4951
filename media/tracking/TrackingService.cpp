/*
 * Supplies the steps from which a derived service builds its start: `BeginInitialization`, then
 * polling `InitializationHasEnded`, then `ApplyCameraSettings`, with `ReleaseSession` to undo the
 * first. `BeginLoad` and `EndLoad` bracket a load and turn the outcome into status and progress.
 * `_initFailed` links the two groups: the error handler sets it, the poll and `EndLoad` read it,
 * and it has to be cleared before a new attempt. The derived class decides through `OnInitFailed`
 * what a failure leads to.
 */
#include "media/tracking/TrackingService.h"

#include "core/twins/NativePermission.h"
#include "engine/ar/ArCamera.h"
#include "engine/ar/ArSession.h"
#include "engine/ar/ImageTracker.h"
#include "engine/ar/PlaneSearch.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "media/tracking/GroundScan.h"
#include "media/twins/TrakvaneService.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

enum InitializationError { Unspecified = -1, DeviceNotSupported = -2, NoCameraAccess = -3, NotDocked = -10 };

// A code that is not listed gives an empty text; the failure is still logged and passed on.
std::string TextOf(int code) {
    switch (code) {
        case NotDocked:
            return "Failed to initialize Trakvane because this device is not docked with required external hardware.";
        case NoCameraAccess:
            return "Camera Access was denied to this App. To restore camera access on your device, go to: "
                   "Settings > Apps > [This App Name] > Permissions > and switch it ON.";
        case DeviceNotSupported: return "Failed to initialize Trakvane because this device is not supported.";
        case Unspecified: return "Failed to initialize Trakvane.";
        default: return {};
    }
}

} // namespace

void CameraDeviceSettings::Describe(Type<CameraDeviceSettings>& type) {
    type.Field("Platform", &CameraDeviceSettings::Platform);
    type.Field("CameraDeviceMode", &CameraDeviceSettings::CameraDeviceMode);
    type.Field("FocusMode", &CameraDeviceSettings::FocusMode);
}

template <class Copy, class Record>
void TrackingService<Copy, Record>::Describe(Type<TrackingService>& type) {
    type.template Base<DatasetKeeper<Copy, Record>>();
    type.Field("_supportARInEditor", &TrackingService::_supportARInEditor);
    type.Field("_cameraDeviceSettings", &TrackingService::_cameraDeviceSettings);
    type.Field("_arContainer", &TrackingService::_arContainer);
    type.Operation("Retry", &TrackingService::Retry);
}

template <class Copy, class Record>
bool TrackingService<Copy, Record>::ARSupported() const {
    return ArSession::Get().HasPlatformTracking() || (Device::IsEditor() && _supportARInEditor);
}

template <class Copy, class Record>
bool TrackingService<Copy, Record>::PlaneTrackingEnabled() const {
    return _planeFinderBehaviour->Enabled() || _anchorInputListener->Enabled();
}

template <class Copy, class Record>
void TrackingService<Copy, Record>::SetPlaneSearch(bool search) const {
    // When the scene is unloaded, the search may have gone before the service.
    if (!_planeFinderHandler || !_planeFinderBehaviour || !_anchorInputListener) return;
    // Without AR support a search therefore enables only the handler, whose gaze ray then has to
    // find the plane.
    _planeFinderBehaviour->SetEnabled(search && ARSupported());
    _anchorInputListener->SetEnabled(search && ARSupported());
    _planeFinderHandler->SetEnabled(search);
}

template <class Copy, class Record>
bool TrackingService<Copy, Record>::HasCameraPermission() {
    return NativePermission<Copy>::CheckPermission(Copy::PermissionTypes::Camera);
}

template <class Copy, class Record>
bool TrackingService<Copy, Record>::IsImageTrackerActive() {
    const Handle<ImageTracker> tracker = ArSession::Get().GetImageTracker();
    return tracker && tracker->IsActive();
}

template <class Copy, class Record>
void TrackingService<Copy, Record>::BeginLoad() {
    _initFailed = false;
    _progress = 0;
    _status = Common::Status::Loading;
}

// After a failure the progress stays where it stopped, for instance at 0.5, so callers should go
// by the status to see that the load is over.
template <class Copy, class Record>
void TrackingService<Copy, Record>::EndLoad() {
    _status = _initFailed ? Common::Status::Error : Common::Status::Complete;
    if (!_initFailed) _progress = 1;
}

template <class Copy, class Record>
void TrackingService<Copy, Record>::BeginInitialization() {
    _trakvaneCameraBehaviour->SetEnabled(true);
    ArSession& session = ArSession::Get();
    // Removing first keeps a repeated start from registering the listener twice. Both calls
    // precede `Initialize`, so that an error raised during it is heard as well.
    session.OnInitializationError.Remove(this);
    session.OnInitializationError.Add(this, &TrackingService::OnTrakvaneInitializationError);
    session.Initialize();
}

// True means that the wait is over, not that it succeeded. The poll has a side effect: if there is
// no camera device, it reports `NoCameraAccess` itself, which runs the whole failure path,
// `OnInitFailed` included, before this returns. The flag set on that path makes the next poll
// return at once, so the error is not reported again.
template <class Copy, class Record>
bool TrackingService<Copy, Record>::InitializationHasEnded() {
    if (ArSession::Get().IsInitialized() || _initFailed) return true;
    if (CameraFeed::Devices().empty()) OnTrakvaneInitializationError(NoCameraAccess);
    return _initFailed;
}

// Only the camera behaviour and the error listener are let go; the session is not asked to shut
// down. The handle is tested because this also runs during cleanup, when the camera may be gone.
template <class Copy, class Record>
void TrackingService<Copy, Record>::ReleaseSession() {
    if (_trakvaneCameraBehaviour) _trakvaneCameraBehaviour->SetEnabled(false);
    ArSession::Get().OnInitializationError.Remove(this);
}

template <class Copy, class Record>
void TrackingService<Copy, Record>::OnTrakvaneInitializationError(int code) {
    const std::string text = TextOf(code);
    Log::Error("Trakvane initialization failed: {}", text);
    // Set before the hook runs, so that whatever the derived class does in answer already finds
    // the attempt marked as failed.
    _initFailed = true;
    OnInitFailed(code, text);
}

// The first row for the current platform wins, and later rows for it are ignored. With no such
// row, neither focus nor video mode is touched. A refused focus mode is only logged, and the video
// mode is still selected.
template <class Copy, class Record>
void TrackingService<Copy, Record>::ApplyCameraSettings() const {
    const auto row = std::ranges::find(_cameraDeviceSettings, Device::GetPlatform(), &CameraDeviceSettings::Platform);
    if (row == _cameraDeviceSettings.end()) {
        return Log::Warning("There are no camera settings for [{}]", EnumName(Device::GetPlatform()));
    }
    if (!ArSession::Get().SetFocusMode(row->FocusMode)) Log::Info("Failed to set focus mode (unsupported mode).");
    ArSession::Get().SelectVideoMode(row->CameraDeviceMode);
}

// The member templates are defined in this source file, so each pair of copy and record has to be
// instantiated here; another pair would fail to link without its own line.
template class TrackingService<HostCopy, Services::PelmarDataSet>;
template class TrackingService<Venturis::VenturisCopy, Venturis::PelmarDataSet>;

} // namespace Pelmar::Common
