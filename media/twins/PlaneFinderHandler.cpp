/*
 * Starts the device tracker once the AR session has started, then reports a found plane and the
 * taps that follow. OnFirstRayHit and OnFloorHit share `_foundPlane`: a floor hit raises the event
 * only if the flag was still unset, and OnStep lets presses through only once it is set. The scan
 * itself runs in GroundScan, whose enable, step and disable are called from the overrides here.
 */
#include "media/twins/PlaneFinderHandler.h"

#include "core/twins/MouseUtils.h"
#include "engine/ar/AnchorStage.h"
#include "engine/ar/ArSession.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "media/twins/Gyro.h"
#include "media/twins/TrakvaneService.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void PlaneFinderHandler::Describe(Type<PlaneFinderHandler>& type) {
    type.Base<GroundScan>();
    // The scene knows two members by other names: `_camera` as `_mainCamera`, and
    // `_contentTransform` as `_content`.
    type.Field("_mainCamera", &PlaneFinderHandler::_camera);
    type.Field("_anchorPlane", &PlaneFinderHandler::_anchorPlane);
    type.Field("_content", &PlaneFinderHandler::_contentTransform);
    type.Field("_planeGrid", &PlaneFinderHandler::_planeGrid);
    type.Event("_onFoundPlane", &PlaneFinderHandler::_onFoundPlane);
    type.Event("_onTapToPlace", &PlaneFinderHandler::_onTapToPlace);
}
VANTEL_TYPE(PlaneFinderHandler);

void PlaneFinderHandler::OnCreate() {
    _positionToLerp = _anchorStartingPosition;
    ArSession::Get().OnStarted.Add(this, &PlaneFinderHandler::OnSessionStarted);
}

void PlaneFinderHandler::OnDestroy() {
    ArSession::Get().OnStarted.Remove(this);
    UnwatchAnchors();
}

void PlaneFinderHandler::OnSessionStarted() {
    const Handle<DeviceTracker> tracker = ArSession::Get().GetDeviceTracker();
    if (!tracker) return Log::Error("Positional Device Tracker is not available.");
    tracker->Start();
    WatchAnchors(tracker);
}

void PlaneFinderHandler::OnStart() {
    if (Device::IsEditor()) return ApplyEditorRotation();
    // The service is used untested, so it must exist by the time this object starts.
    if (Service::Get<TrakvaneService>()->ARSupported()) return;
    // One that the scene put there, even switched off, is the one that turns the camera from now on.
    _mainCameraGyro = _camera->GetComponent<Gyro>();
    if (!_mainCameraGyro) _mainCameraGyro = _camera->Object().AddComponent<Gyro>();
    // A gyro found in the scene may be off in either way, so both switches are set.
    _mainCameraGyro->IsDisabled = false;
    _mainCameraGyro->SetEnabled(true);
}

void PlaneFinderHandler::OnEnable() {
    // Each enabling puts the anchor plane and the grid back at the starting position before the
    // base class is enabled.
    _anchorPlane->GetTransform().SetPosition(_anchorStartingPosition);
    _planeGrid->SetPosition(_anchorStartingPosition);
    _planeGrid->Object().SetActive(true);
    GroundScan::OnEnable();
}

void PlaneFinderHandler::OnDisable() {
    GroundScan::OnDisable();
    // The grid may have been destroyed before this object.
    if (_planeGrid) _planeGrid->Object().SetActive(false);
}

void PlaneFinderHandler::OnStep() {
    GroundScan::OnStep();
    if (_foundPlane && Input::PointerPressed() && !MouseUtils::IsPointerOverUiObject()) _onTapToPlace.Raise();
}

void PlaneFinderHandler::OnFirstRayHit() {
    _foundPlane = true;
    _onFoundPlane.Raise();
}

void PlaneFinderHandler::OnFloorHit(const Pose& hit) {
    // Raised before AnchorAt, so listeners run while this hit has not yet been applied to the
    // anchor.
    if (!std::exchange(_foundPlane, true)) _onFoundPlane.Raise();
    AnchorAt(hit);
    LayPlane(hit.rotation);
}

} // namespace Pelmar::Venturis
