/*
 * Brings up the AR session, creates the image datasets, and switches image and plane tracking for
 * the module. Setup finds the components and leaves the camera and the plane search off. Load then
 * waits in turn for the camera permission, the end of initialization, and the image tracker
 * together with the asset bundles, and leaves image tracking stopped until it is asked for.
 * Cleanup takes the datasets down first and the session last.
 */
#include "media/twins/TrakvaneService.h"

#include "content/StoredPath.h"
#include "content/twins/AssetBundleService.h"
#include "engine/ar/ArCamera.h"
#include "engine/ar/ArSession.h"
#include "engine/ar/ImageTracker.h"
#include "engine/ar/PlaneSearch.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Storage.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "media/twins/ARObject.h"
#include "media/twins/CallbackEventHandlers.h"
#include "media/twins/PlaneFinderHandler.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

bool BundlesAreReady() {
    // Without a bundle service there is nothing to wait for, so Load goes on, and WriteOwnFiles
    // answers with a path in the persistent folder instead.
    const Handle<AssetBundleService> bundles = Service::Get<AssetBundleService>();
    return !bundles || bundles->Active();
}

} // namespace

void PelmarDataSet::Describe(Type<PelmarDataSet>& type) {
    type.Base<DataSetRecord>();
    type.Field("DatPath", &PelmarDataSet::DatPath);
    type.Field("XmlPath", &PelmarDataSet::XmlPath);
}

void TrakvaneService::Describe(Type<TrakvaneService>& type) {
    type.Base<TrackingService>();
    type.Field("_arObjectTemplate", &TrakvaneService::_arObjectTemplate);
    type.Event("onInitFailureEvt", &TrakvaneService::onInitFailureEvt);
    type.Event("onTrackerEnabledEvt", &TrakvaneService::onTrackerEnabledEvt);
    type.Event("onStartTrackingFailedEvt", &TrakvaneService::onStartTrackingFailedEvt);
    type.Event("onTrackingFoundEvt", &TrakvaneService::onTrackingFoundEvt);
    type.Operation("SetArEnabled", &TrakvaneService::SetArEnabled);
}
VANTEL_TYPE(TrakvaneService);

void TrakvaneService::Setup() {
    _trakvaneCameraBehaviour = Scenes::Find<ArCamera>();
    _anchorInputListener = GetComponent<AnchorInputListener>();
    _planeFinderBehaviour = GetComponent<PlaneFinder>();
    _contentPositioningBehaviour = GetComponent<ContentPositioning>();
    _planeFinderHandler = GetComponent<PlaneFinderHandler>();
    // The scene must hold an ArCamera, as the result of the search is used untested.
    _trakvaneCameraBehaviour->SetEnabled(false);
    SetPlaneSearch(false);
}

Routine TrakvaneService::Load() {
    BeginLoad();
    co_await Until{HasCameraPermission};
    BeginInitialization();
    co_await Until{[this] { return InitializationHasEnded(); }};
    // A failed start still ends the load, but without datasets, camera settings or the settling
    // wait.
    if (_initFailed) co_return EndLoad();

    co_await Until{[] { return ArSession::Get().GetImageTracker() && BundlesAreReady(); }};
    _progress = 0.5f;
    CreateDatasets();
    // Raises the tracker event with false only if the tracker was running; otherwise the call does
    // nothing.
    StopImageTracking();
    ApplyCameraSettings();
    co_await Seconds{SettleTime};
    EndLoad();
}

void TrakvaneService::Cleanup() {
    DestroyDatasets();
    ReleaseSession();
    ArSession::Get().Deinitialize();
}

void TrakvaneService::AddARObject() {
    // A second call keeps the object that is already there. The template must carry an ARObject,
    // since callers get no sign of a missing one.
    if (!_arObject) _arObject = _arObjectTemplate->Instantiate(_arContainer)->GetComponent<ARObject>();
}

void TrakvaneService::RemoveARObject() {
    if (_arObject) _arObject->Object().Destroy();
    // Emptied at once, so that AddARObject makes a new object even if the old one goes only later.
    _arObject = {};
}

void TrakvaneService::StartImageTracking() {
    const Handle<ImageTracker> tracker = ArSession::Get().GetImageTracker();
    // A missing or already running tracker ends the call in silence; only a refused start raises
    // the failure event.
    if (!tracker || tracker->IsActive()) return;
    if (!tracker->Start()) return onStartTrackingFailedEvt.Raise();
    Log::Info("TrackerService tracking started");
    onTrackerEnabledEvt.Raise(true);
}

void TrakvaneService::StopImageTracking() {
    if (!IsImageTrackerActive()) return;
    ArSession::Get().GetImageTracker()->Stop();
    Log::Info("TrackerService tracking stopped");
    onTrackerEnabledEvt.Raise(false);
}

void TrakvaneService::SetPlaneTrackingEnabled(bool enabled) {
    // In the editor both kinds of tracking are switched together; elsewhere image tracking is left
    // as it is.
    if (Device::IsEditor()) SetImageTrackingEnabled(enabled);
    SetPlaneSearch(enabled);
}

// Copies the record's two assets out of their bundles into plain files and yields the path of the
// XML one. The result is empty if an asset is missing or the .dat file could not be written.
TrakvaneService::XmlFile TrakvaneService::WriteOwnFiles(const PelmarDataSet& record) const {
    const std::filesystem::path folder = Storage::PersistentFolder();
    const Handle<AssetBundleService> bundles = Service::Get<AssetBundleService>();
    if (!bundles) return folder / Common::StoredPath(record.XmlPath).value_or("");

    const Shared<TextAsset> xml = bundles->LoadAsset<TextAsset>(record.XmlPath);
    const Shared<TextAsset> dat = bundles->LoadAsset<TextAsset>(record.DatPath);
    // Packing takes a plain file's ending off its name, and the two files are told apart by nothing else.
    const auto write = [&](const TextAsset& asset, std::string_view ending) {
        // For the ending .dat, an asset named room has it passed on, while one named room.dat gets
        // an empty ending, so that it is not doubled.
        return Write(folder, asset.Name(), asset.Name().ends_with(ending) ? "" : ending, asset.Content());
    };
    // Both assets are tested before the first write, so a missing one leaves no single file
    // behind.
    if (!xml || !dat || !write(*dat, ".dat")) return {};
    return write(*xml, ".xml");
}

Handle<Common::TrackableEventHandler> TrakvaneService::Adopt(SceneObject& target) const {
    target.GetTransform().SetParent(&GetTransform(), Keep::LocalPlacement);
    return target.AddComponent<CallbackTrackableEventHandler>();
}

// The target's name and its earlier status go unread, so a change from one found status to another
// raises the event again.
void TrakvaneService::OnTrackingStatusChanged(const std::string&, TrackingStatus, TrackingStatus nextStatus) {
    if (IsFound(nextStatus)) onTrackingFoundEvt.Raise();
}

} // namespace Pelmar::Venturis
