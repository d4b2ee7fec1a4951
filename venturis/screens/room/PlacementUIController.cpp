/*
 * Guides the user from finding a plane to standing the selected droid on it. Setup restarts AR,
 * hides the video feed and loads the droids; LoadSelected then finds the selected one and loads
 * its prefab into the AR object. OnFoundPlane and PlaceObject arrive later as separate operations,
 * each marking its progress on the AR object and moving the banner on. PlaceObject depends on
 * `_selected`, which is set only once the droids have loaded and is cleared in Cleanup.
 */
#include "venturis/screens/room/PlacementUIController.h"

#include "content/twins/AssetBundleService.h"
#include "core/results/NotSupported.h"
#include "core/twins/DataService.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Template.h"
#include "media/twins/ARObject.h"
#include "media/twins/TrakvaneService.h"
#include "venturis/screens/ScreenServices.h"
#include "venturis/screens/room/VideoFeedUIController.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void PlacementUIController::Describe(Type<PlacementUIController>& type) {
    type.Field("_placementBannerAnim", &PlacementUIController::_placementBannerAnim);
    type.Field("videoFeedUiController", &PlacementUIController::videoFeedUiController);
    type.Event("OnObjectPlacedLocked", &PlacementUIController::OnObjectPlacedLocked);
    type.Event("OnObjectPlacedUnlocked", &PlacementUIController::OnObjectPlacedUnlocked);
    type.Field("_placementSfx", &PlacementUIController::_placementSfx);
    type.Operation("OnFoundPlane", &PlacementUIController::OnFoundPlane);
    type.Operation("PlaceObject", &PlacementUIController::PlaceObject);
    type.Operation("PlacementBannerNext", &PlacementUIController::PlacementBannerNext);
}

void PlacementUIController::Setup() {
    _trakvane = ExpectService<TrakvaneService>();
    if (_trakvane) {
        _trakvane->SetPlaneTrackingEnabled(true);
        // Switching AR off and on again is what replaces the AR object, so the droid of an earlier
        // visit does not stay in it. Dropping the first call would lose that.
        _trakvane->SetArEnabled(false);
        _trakvane->SetArEnabled(true);
    }
    if (const auto data = ExpectService<DataService>()) {
        data->LoadAll<DroidModel>(DuringVisit([this](const auto& droids) { LoadSelected(droids); }));
    }
    videoFeedUiController->SetVideoFeedVisibility(0);
    videoFeedUiController->SetVideoFeedNormalColor(false);
}

void PlacementUIController::Cleanup() {
    _selected = nullptr;
    // Only the plane search stops here. AR itself stays on, as the placed object has to outlast
    // this screen.
    if (_trakvane) _trakvane->SetPlaneTrackingEnabled(false);
}

void PlacementUIController::LoadSelected(const Operation<std::vector<Shared<DroidModel>>>& droids) {
    _selected = DroidModel::SelectedOf(droids.Obj());
    if (!_selected) return Log::Error("Unable to locate a selected droid: {}", droids.Error().ErrorMsg());
    const Handle<AssetBundleService> bundles = ExpectService<AssetBundleService>();
    if (!bundles) return;

    const auto show = [](const Shared<Template>& droid) {
        // The AR object is looked up when the prefab arrives, not when it is requested, so the
        // droid goes into the one that is current by then.
        if (const Handle<ARObject> object = ExpectArObject()) droid->Instantiate(object->Content());
    };
    // The path is copied, so the message does not rely on `_selected`, which Cleanup empties.
    const auto fail = [path = _selected->Prefab](const std::string& error) {
        throw std::runtime_error(fmt::format("Unable to locate droid prefab by path: {}; {}", path, error));
    };
    bundles->LoadAsset<Template>(_selected->Prefab, DuringVisit(show), {}, DuringVisit(fail));
}

void PlacementUIController::OnFoundPlane() {
    // The banner moves on even if there is no AR object to mark.
    if (const Handle<ARObject> object = ExpectArObject()) object->SetPlaneFound(true);
    PlacementBannerNext();
}

void PlacementUIController::PlaceObject() {
    // Reached when the user places before the droids have loaded, or when none is selected.
    if (!_selected) return Log::Error("Skipping the placement, as no droid is selected");
    // The status is settled before anything else changes: an unsupported one throws here, leaving
    // the object unplaced, the banner where it was and the sound unplayed. Listeners of the two
    // events run before the object is marked as placed.
    switch (const DroidModel::DroidStatus status = _selected->Status()) {
        case DroidModel::DroidStatus::Unlocked: OnObjectPlacedUnlocked.Raise(); break;
        case DroidModel::DroidStatus::Locked: OnObjectPlacedLocked.Raise(); break;
        default:
            throw NotSupported("Attempting to place an ARObject that has a unsupported state: " + EnumName(status));
    }
    if (const Handle<ARObject> object = ExpectArObject()) object->SetIsPlaced(true);
    PlacementBannerNext();
    PlaySoundEffect(_placementSfx);
}

VANTEL_TYPE(PlacementUIController);

} // namespace Pelmar::Venturis
