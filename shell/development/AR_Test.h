#pragma once

#include "core/jobs/JobQueue.h"
#include "media/tracking/TrakvaneService.h"

namespace Pelmar {

/// Starts and stops AR tracking without the rest of the hub. An object follows the floor until a touch leaves it there;
/// with `_testTarget` the dataset "ar" is looked for instead.
class AR_Test final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<AR_Test>& type);

    void ButtonEvt_AR_Enable() { EnableTrakvane(); }
    void ButtonEvt_AR_Disable() { DisableTrakvane(); }
    void ButtonEvt_Permissions_Camera();

    void OnPlaneFound();
    void OnTrackableStatusUpdated(const std::string& target, Services::TrakvaneService::TrackedStatus status);

    /// A start that fails leaves the home menu up.
    void EnableTrakvane();
    void DisableTrakvane();
    Vantel::Routine LoadDataSetAndStartTracking();

private:
    void OnCreate() override { _homeMenu->SetActive(true); }
    void OnStep() override;
    void OnDestroy() override { StopAwaitingPermission(); }
    void BeginTracking();
    void StopAwaitingPermission();

    Vantel::Handle<Vantel::SceneObject> _homeMenu;
    Vantel::Handle<Vantel::SceneObject> _permissionsMenu;
    Vantel::Handle<Vantel::SceneObject> _arUI;
    Vantel::Handle<Vantel::Transform> _arObject;
    Vantel::Handle<Vantel::SceneObject> _arObjectContent;
    bool _testTarget = false;

    Vantel::Handle<Services::TrakvaneService> _trakvane;
    Vantel::Shared<Utils::JobQueue> _permissionsQueue;
    Vantel::RoutineHandle _starting;
    bool _foundPlane = false;
};

} // namespace Pelmar
