/*
 * Drives one AR session through start, use and stop. `Setup` builds the camera and the plane
 * search, `StartTrakvane` waits in turn for permission, initialisation and trackers, and
 * `StopTrakvane` undoes the start, whether it was called directly, by `Cleanup` or by a failure.
 * `_stops` ties them together: a start remembers its value and gives up once it has changed. Floor
 * hits and target status changes leave through the service's events.
 */
#include "media/tracking/TrakvaneService.h"

#include "engine/ar/ArCamera.h"
#include "engine/ar/ArSession.h"
#include "engine/ar/ImageTracker.h"
#include "engine/ar/PlaneSearch.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"
#include "media/tracking/CallbackTrackableEventHandler.h"
#include "media/tracking/InstantiateNamed.h"
#include "media/tracking/PlaneFinderHandler.h"

using namespace Vantel;

namespace Pelmar::Services {
namespace {

// The start goes on to use these trackers, so it waits until all three are there.
bool TrackersExist() {
    const ArSession& session = ArSession::Get();
    return session.GetImageTracker() && session.GetTerrainTracker() && session.GetDeviceTracker();
}

} // namespace

void TrakvaneService::Describe(Type<TrakvaneService>& type) {
    type.Base<TrackingService>();
    type.Field("_delayedInitialization", &TrakvaneService::_delayedInitialization);
    type.Field("_cameraTemplate", &TrakvaneService::_cameraTemplate);
    type.Field("_sixDoFTemplate", &TrakvaneService::_sixDoFTemplate);
    type.Field("_planeIndicator", &TrakvaneService::_planeIndicator);
    type.Event("Evt_TrakvaneInitFailed", &TrakvaneService::Evt_TrakvaneInitFailed);
    type.Event("Evt_ImageTrackingStatusUpdated", &TrakvaneService::Evt_ImageTrackingStatusUpdated);
    type.Event("Evt_PlaneTrackingFound", &TrakvaneService::Evt_PlaneTrackingFound);
}
VANTEL_TYPE(TrakvaneService);

void TrakvaneService::Setup() {
    const Handle<SceneObject> camera = InstantiateNamed(*_cameraTemplate, GetTransform());
    _trakvaneCamera = camera->GetComponent<Vantel::Camera>();
    _trakvaneCameraBehaviour = camera->GetComponent<ArCamera>();
    // Hands `_trakvaneCamera` to the plane finder handler, so the camera has to be made first.
    SetupPlaneSearch();
    _trackedTargets = &SceneObject::Create("TrackedTargets", &GetTransform())->GetTransform();
}

// Wires the search together: input makes the plane finder perform a hit test, and its automatic
// hit tests go to the handler, whose event is passed on as `Evt_PlaneTrackingFound`. The content
// positioning has to be stored before `handler->Setup`, which fetches it back through this
// service.
void TrakvaneService::SetupPlaneSearch() {
    const Handle<SceneObject> search = InstantiateNamed(*_sixDoFTemplate, GetTransform());
    const Handle<PlaneFinderHandler> handler = search->GetComponent<PlaneFinderHandler>();
    _planeFinderHandler = handler;
    _planeFinderBehaviour = search->AddComponent<PlaneFinder>();
    _anchorInputListener = search->AddComponent<AnchorInputListener>();
    _contentPositioningBehaviour = search->AddComponent<Vantel::ContentPositioning>();
    _contentPositioningBehaviour->duplicateStage = false;
    _planeFinderBehaviour->SetIndicator(_planeIndicator);

    handler->Setup(_arContainer, *_trakvaneCamera,
                   WhileAlive([this](const Handle<Transform>& plane) { Evt_PlaneTrackingFound.Raise(plane); }));
    _planeFinderBehaviour->SetHeight(handler->Height());
    _planeFinderBehaviour->OnAutomaticHitTest.Add(handler.Get(), &PlaneFinderHandler::OnAutomaticHitTest);
    _anchorInputListener->OnInput.Add(_planeFinderBehaviour.Get(), &PlaneFinder::PerformHitTest);
    // Needs all three handles from above; with one missing it would return without switching
    // anything off.
    SetPlaneSearch(false);
}

// With delayed initialisation, the load completes without touching the session. Otherwise progress
// goes from 0 to 0.5 once the trackers exist, and to 1 at the end; a failed start returns here
// normally, and `EndLoad` turns it into an error.
Routine TrakvaneService::Load() {
    BeginLoad();
    if (!_delayedInitialization) co_await StartTrakvane([this] { _progress = 0.5f; });
    _trakvaneCamera->Object().SetActive(false);
    EndLoad();
}

void TrakvaneService::Cleanup() {
    if (const auto handler = _planeFinderHandler.As<PlaneFinderHandler>()) handler->Cleanup();
    StopTrakvane();
}

// Each wait also ends on a stop, and is followed by a check before the session is used further.
// Because `_stops` is a counter and not a flag, a later start cannot revive an older one: a start
// that remembered 3 stays stopped once the counter is 4.
Routine TrakvaneService::StartTrakvane(std::function<void()> onTrakvaneInit) {
    if (_isRunning) co_return;
    _initFailed = false;
    // A failure stops tracking, so this covers both.
    const auto stopped = [this, stops = _stops] { return _stops != stops; };

    co_await Until{[&] { return stopped() || HasCameraPermission(); }};
    if (stopped()) co_return;
    _trakvaneCamera->Object().SetActive(true);
    BeginInitialization();
    // A failure found while polling goes through `OnInitFailed` to `StopTrakvane`, which raises
    // `_stops`. The wait for the trackers then ends at once, and the check after it leaves.
    co_await Until{[&] { return stopped() || InitializationHasEnded(); }};
    co_await Until{[&] { return stopped() || TrackersExist(); }};
    if (stopped()) co_return;

    if (onTrakvaneInit) onTrakvaneInit();
    SetTargetTrackingEnabled(false);
    EnablePlaneTracking(false);
    ApplyCameraSettings();
    co_await Seconds{SettleTime};
    // A stop may come during the pause, and must not be overwritten by a late `true`.
    if (!stopped()) _isRunning = true;
}

// Can be called when nothing is running. The counter goes up in any case, which is what ends a
// start that is still waiting and so has not set `_isRunning` yet. The camera comes last because
// it may already be gone during cleanup, while the steps before it still have to run.
void TrakvaneService::StopTrakvane() {
    ++_stops;
    EnablePlaneTracking(false);
    _isRunning = false;
    ReleaseSession();
    DestroyDatasets();
    if (!_trakvaneCamera) return;
    _trakvaneCamera->Object().SetActive(false);
    _trakvaneCamera->GetTransform().SetPosition({});
    _trakvaneCamera->GetTransform().SetRotation({});
}

void TrakvaneService::OnInitFailed(int code, const std::string& text) {
    StopTrakvane();
    Evt_TrakvaneInitFailed.Raise(code, text);
}

void TrakvaneService::SetTargetTrackingEnabled(bool enabled) {
    EnableTracker(enabled, ArSession::Get().GetImageTracker());
}

void TrakvaneService::EnablePlaneTracking(bool enable) {
    EnableTracker(enable, ArSession::Get().GetDeviceTracker());
    EnableTracker(enable, ArSession::Get().GetTerrainTracker());
    SearchForPlanes(enable);
}

void TrakvaneService::SearchForPlanes(bool search) {
    // In the editor with AR support, the image tracker follows this switch, so ending a plane
    // search there also ends target tracking.
    if (ARSupported() && Device::IsEditor()) SetTargetTrackingEnabled(search);
    SetPlaneSearch(search);
}

// A missing tracker, or one already in the wanted state, is left alone, so repeated calls do
// nothing. A failed start is only logged; callers who need to know have to ask the tracker whether
// it is active.
void TrakvaneService::EnableTracker(bool enable, const Handle<Tracker>& tracker) {
    if (!tracker || tracker->IsActive() == enable) return;
    if (!enable) return tracker->Stop();
    if (!tracker->Start()) Log::Error("Failed to start Tracker");
}

Shared<Dataset> TrakvaneService::CreateDataSet(ImageTracker& tracker, const PelmarDataSet& record) {
    Shared<Dataset> dataset = TrackingService::CreateDataSet(tracker, record);
    if (dataset) Log::Info("Created Dataset {}", record.Name);
    return dataset;
}

// Both the XML and the DAT bytes are required. A record with only one of them is logged and gives
// an empty result, and nothing is written.
TrakvaneService::XmlFile TrakvaneService::WriteOwnFiles(const PelmarDataSet& record) const {
    if (record.DataSetXmlBytes && record.DataSetDatBytes) {
        return WriteToCache(record.Name, *record.DataSetXmlBytes, *record.DataSetDatBytes);
    }
    Log::Error("Bad DataSet {}", record.Name);
    return {};
}

Handle<Common::TrackableEventHandler> TrakvaneService::Adopt(SceneObject& target) const {
    target.GetTransform().SetParent(_trackedTargets, Keep::LocalPlacement);
    return target.AddComponent<CallbackTrackableEventHandler>();
}

// The previous status is not compared, so two different engine statuses that both count as found
// raise `Tracked` twice in a row. Listeners have to cope with repeats.
void TrakvaneService::OnTrackingStatusChanged(const std::string& target, TrackingStatus, TrackingStatus nextStatus) {
    Evt_ImageTrackingStatusUpdated.Raise(target, Common::ToTrackedStatus(nextStatus));
}

} // namespace Pelmar::Services
