/*
 * Drives an AR trial screen: it starts the tracking service, asks for the camera, and swaps the
 * home menu for the AR interface once the service runs. Tracking then follows either a target data
 * set or planes, as `_testTarget` says. A found plane shows the content, and the next press ends
 * the search. Disabling puts the menus, the object and the plane flag back.
 */
#include "shell/development/AR_Test.h"

#include "content/fetch/AssetService.h"
#include "core/native/NativePermission.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"

using namespace Vantel;
using namespace Pelmar::Native;
using namespace Pelmar::Services;

namespace Pelmar {

void AR_Test::Describe(Type<AR_Test>& type) {
    type.Field("_homeMenu", &AR_Test::_homeMenu);
    type.Field("_permissionsMenu", &AR_Test::_permissionsMenu);
    type.Field("_arUI", &AR_Test::_arUI);
    type.Field("_arObject", &AR_Test::_arObject);
    type.Field("_arObjectContent", &AR_Test::_arObjectContent);
    type.Field("_testTarget", &AR_Test::_testTarget);
    type.Operation("ButtonEvt_AR_Enable", &AR_Test::ButtonEvt_AR_Enable);
    type.Operation("ButtonEvt_AR_Disable", &AR_Test::ButtonEvt_AR_Disable);
    type.Operation("ButtonEvt_Permissions_Camera", &AR_Test::ButtonEvt_Permissions_Camera);
    type.Operation("OnPlaneFound", &AR_Test::OnPlaneFound);
    type.Operation("OnTrackableStatusUpdated", &AR_Test::OnTrackableStatusUpdated);
}
VANTEL_TYPE(AR_Test);

void AR_Test::EnableTrakvane() {
    // A second tap during a start is ignored, so there is one start job at a time.
    if (_starting.IsRunning()) return;
    _trakvane = Service::Get<TrakvaneService>();
    if (_trakvane->IsRunning()) return BeginTracking();
    // The start goes ahead regardless; this menu only offers the permission request meanwhile.
    if (!NativePermission::CheckPermission(PermissionTypes::Camera)) _permissionsMenu->SetActive(true);
    _starting = Utils::JobQueue(_trakvane->StartTrakvane({})).RunJobs(WhileAlive([this] { BeginTracking(); }));
}

void AR_Test::BeginTracking() {
    // The start job can end without the service running. The home menu then stays, and the user
    // can try again.
    if (!_trakvane->IsRunning()) return;
    if (_testTarget) {
        StartRoutine(LoadDataSetAndStartTracking());
    } else {
        if (_trakvane->ARSupported() && Device::IsEditor()) _trakvane->SetTargetTrackingEnabled(true);
        _trakvane->SetPlaneTrackingEnabled(true);
    }
    _homeMenu->SetActive(false);
    _arUI->SetActive(true);
}

void AR_Test::DisableTrakvane() {
    // Empty until the first enabling.
    if (_trakvane) _trakvane->StopTrakvane();
    _arUI->SetActive(false);
    _homeMenu->SetActive(true);
    _foundPlane = false;
    _arObject->SetPosition({});
    _arObjectContent->SetActive(false);
}

// `fetched` lives in the routine's frame, which lasts through the wait, so the callback may hold
// it by reference. If the fetch fails, target tracking stays as it was, though the AR interface is
// already up.
Routine AR_Test::LoadDataSetAndStartTracking() {
    Utils::Operation<Shared<PelmarDataSet>> fetched;
    co_await Service::Get<AssetService>()->GetPelmarDataset_Co(
        "ar", "ar.xml", "ar.dat",
        [&fetched](const Shared<PelmarDataSet>& dataset, const Error& error) { fetched.Resolve(dataset, error); });
    fetched.Error().Log();
    if (fetched.Failed()) co_return;
    _trakvane->AddDataset(*fetched.Obj());
    _trakvane->CreateDatasets();
    _trakvane->ActivateDataSets();
    // Comes last, when the data set has been added, created and activated.
    _trakvane->SetTargetTrackingEnabled(true);
}

// Each request gets a queue of its own, and the one before is stopped first. The answer is passed
// on as a job in that queue.
void AR_Test::ButtonEvt_Permissions_Camera() {
    StopAwaitingPermission();
    _permissionsQueue = MakeShared<Utils::JobQueue>();
    _permissionsQueue->RunContinuous();

    const auto closeMenu = WhileAlive([this] {
        _permissionsMenu->SetActive(false);
        StopAwaitingPermission();
    });
    NativePermission::RequestPermission(
        PermissionTypes::Camera, [queue = _permissionsQueue, closeMenu](PermissionTypes, PermissionStatus status) {
            if (status == PermissionStatus::Granted) queue->AddJobs(closeMenu);
        });
}

// Also called before the first request, when there is no queue yet.
void AR_Test::StopAwaitingPermission() {
    if (_permissionsQueue) _permissionsQueue->Stop();
}

void AR_Test::OnPlaneFound() {
    _foundPlane = true;
    _arObjectContent->SetActive(true);
}

void AR_Test::OnTrackableStatusUpdated(const std::string& target, TrakvaneService::TrackedStatus status) {
    Log::Info("{} {}", target, EnumName(status));
}

void AR_Test::OnStep() {
    if (!_foundPlane || !Input::PointerPressed()) return;
    _trakvane->SearchForPlanes(false);
    // Further presses do nothing until another plane is reported. The content stays visible.
    _foundPlane = false;
}

} // namespace Pelmar
