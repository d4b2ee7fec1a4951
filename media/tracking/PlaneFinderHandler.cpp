/*
 * Builds the anchor object and the grid from templates, places them at each enabling, and turns
 * scan results into `Evt_FoundPlane`. `Setup` has to run before the first enabling, which uses the
 * handles it fills in. From then on a result takes one of two ways: a floor hit moves and anchors
 * the plane, while a gaze hit, used only without AR support, reports the anchor object where it
 * stands.
 */
#include "media/tracking/PlaneFinderHandler.h"

#include "engine/ar/ArSession.h"
#include "engine/ar/PlaneSearch.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "media/tracking/CallbackAnchorEventHandler.h"
#include "media/tracking/InstantiateNamed.h"
#include "media/tracking/TrakvaneService.h"

using namespace Vantel;
using Pelmar::Services::Service;
using Pelmar::Services::TrakvaneService;

namespace Pelmar {

void PlaneFinderHandler::Describe(Type<PlaneFinderHandler>& type) {
    type.Base<GroundScan>();
    type.Field("_anchorPlaneTemplate", &PlaneFinderHandler::_anchorPlaneTemplate);
    type.Field("_planeGridTemplate", &PlaneFinderHandler::_planeGridTemplate);
    type.Event("Evt_FoundPlane", &PlaneFinderHandler::Evt_FoundPlane);
}
VANTEL_TYPE(PlaneFinderHandler);

void PlaneFinderHandler::Setup(Handle<Transform> world, const Camera& cam, PlaneFoundEvt::Callback onPlaneFound) {
    _camera = &cam.GetTransform();
    _contentTransform = world;
    _anchorPlane = InstantiateNamed(*_anchorPlaneTemplate, GetTransform())->GetComponent<CallbackAnchorEventHandler>();
    _planeGrid = &InstantiateNamed(*_planeGridTemplate, GetTransform())->GetTransform();
    Evt_FoundPlane.Add(this, std::move(onPlaneFound));
    _positionToLerp = _anchorStartingPosition;
    // Reads the service's content positioning, which must therefore exist before `Setup` is
    // called.
    Service::Get<TrakvaneService>()->ContentPositioning()->stage = _anchorPlane;
}

void PlaneFinderHandler::OnEnable() {
    ApplyEditorRotation();
    // The authored height is relative to the camera: with -1.5 authored and the camera at 0.2,
    // both objects start at -1.3.
    const Vec3 start = _anchorStartingPosition + Axis::Up * _camera->Position().y;
    _anchorPlane->GetTransform().SetLocalPosition(start);
    _planeGrid->SetLocalPosition(start);
    // Activates the anchor object and starts the delay, so it follows the placement above.
    GroundScan::OnEnable();
    WatchAnchors(ArSession::Get().GetDeviceTracker());
}

void PlaneFinderHandler::OnDisable() {
    GroundScan::OnDisable();
    UnwatchAnchors();
    if (_anchorPlane) _anchorPlane->Unconfigure();
}

void PlaneFinderHandler::OnFirstRayHit() {
    // Leaves `_foundPlane` unset, so with AR support this is reached again on later gaze hits and
    // only `OnFloorHit` reports a plane.
    if (Service::Get<TrakvaneService>()->ARSupported()) return;
    _foundPlane = true;
    Evt_FoundPlane.Raise(&_anchorPlane->GetTransform());
}

void PlaneFinderHandler::OnFloorHit(const Pose& hit) {
    _foundPlane = true;
    AnchorAt(hit);
    // `LayPlane` takes its position from this field, so the hit has to be stored first.
    _positionToLerp = hit.position;
    LayPlane(hit.rotation);
    _planeGrid->SetRotation(hit.rotation);
    Evt_FoundPlane.Raise(&_anchorPlane->GetTransform());
}

} // namespace Pelmar
