/*
 * Leads from the preview screens into the experiences, in routines that the foreground queue runs
 * while the overlay hides the screen. A start method adds its routine to the queue and then shows
 * the overlay; `OnForegroundFadedIn` runs the queue once the graph reports the screen covered, and
 * takes the overlay away afterwards. The 6DoF way has two such legs, one up to the floor scan and
 * one from a found plane into the experience. Between them, `_trakvaneInitError` and `_foundPlane`
 * carry what the tracking events reported.
 */
#include "core/records/Config.h"
#include "media/tracking/TrakvaneService.h"
#include "shell/app/MobileApp.h"
#include "shell/app/PanelRefs.h"
#include "shell/experience/Experience.h"

using namespace Vantel;
using namespace Pelmar::Services;

namespace Pelmar {
namespace {

/// In seconds: how long the overlay stays over a 3DoF experience that is ready.
constexpr float SplashHold = 0.5f;

} // namespace

void MobileApp::ButtonEvt_Preview_3DoF_Start() {
    if (IsBusy() || _state != MobileAppState::Preview3DoF) return;
    _foregroundJobQueue->AddJobs(Entering3DoF());
    ShowForeground(true, Foreground::Splash);
}

Routine MobileApp::Entering3DoF() {
    SetHamnavContent(HamnavContent::ThreeDoF);
    // The data has to be in place before the move, because the transition queues the loading of
    // the target panel's assets.
    _panelRefs->Experience3DoF().AssignData(_panelRefs->Preview3DoF().Data);
    co_await MovingTo(MobileAppState::Experience3DoF);
    co_await Seconds{SplashHold};
    co_await BeginningExperience(Ran3DoFExperience(), PopupContent::Instructions3DoF);
}

void MobileApp::Start6DoF() {
    if (IsBusy() || _state != MobileAppState::Preview6DoF) return;
    _foregroundJobQueue->AddJobs(EnteringFloorScan());
    ShowForeground(true, Foreground::TrakvaneLoad);
}

Routine MobileApp::EnteringFloorScan() {
    // Cleared before tracking starts, so that an earlier attempt's result is not taken for this
    // one's.
    _trakvaneInitError = false;
    _foundPlane = false;
    co_await StartTrakvaneWrapper();

    const Handle<TrakvaneService> tracking = Service::Get<TrakvaneService>();
    // No move is made on failure, so the app stays in the preview.
    if (_trakvaneInitError || !tracking->IsRunning()) co_return ShowPopup(true, PopupContent::TrakvaneInitError);

    tracking->SetPlaneTrackingEnabled(true);
    SetHamnavContent(HamnavContent::SixDoF);
    _panelRefs->Experience6DoF().AssignData(_panelRefs->Preview6DoF().Data);
    co_await MovingTo(MobileAppState::ScanningFloor);
}

Routine MobileApp::StartTrakvaneWrapper() {
    co_await Service::Get<TrakvaneService>()->StartTrakvane();
    co_await NextFrame{};
}

void MobileApp::StopTracking() {
    Service::Get<TrakvaneService>()->StopTrakvane();
}

void MobileApp::TrakvaneEvt_InitError(int /*code*/, const std::string& /*message*/) {
    _trakvaneInitError = true;
}

// Notes the plane and turns the world to it, but does not move on: `AnimEvt_FloorScanLooped` does
// that when the scan animation next completes a loop.
void MobileApp::TrakvaneEvt_PlaneFound(const Handle<Transform>& plane) {
    _foundPlane = true;
    Service::Get<TrakvaneService>()->SearchForPlanes(false);
    _world->SetRotation(plane->Rotation());
}

void MobileApp::CheckScanTimeout() {
    if (IsPopupEnabled() || IsBusy() || _timeInState < Config::TimeToTrakvaneScanError) return;
    ReturnToPreview();
    ShowPopup(true, PopupContent::TrakvaneScanError);
}

void MobileApp::AnimEvt_FloorScanLooped() {
    if (!_foundPlane || IsBusy() || _state != MobileAppState::ScanningFloor) return;
    _foregroundJobQueue->AddJobs(Entering6DoF());
    ShowForeground(true, Foreground::TrakvaneLoad);
}

Routine MobileApp::Entering6DoF() {
    co_await MovingTo(MobileAppState::Experience6DoF);
    co_await EndOfFrame{};
    co_await BeginningExperience(Ran6DoFExperience(), PopupContent::Instructions6DoF);
}

Routine MobileApp::BeginningExperience(bool ranBefore, Pelmar::PopupContent instructions) {
    SetIsTimelineControlsVisible(ExperiencePanel().Data->ShowTimelineControls);
    if (ranBefore) {
        CurrentExperience()->FirstPlay();
        // The wearable was lost behind the overlay, when there was nothing to pause yet.
        if (IsTonvoConnectVisible() && !IsTonvoConnected()) PauseExperience(false);
    } else {
        ShowPopup(true, instructions);
        // The overlay stays until this job ends, so the popup has this long to appear behind it.
        co_await Seconds{OverlayFadeTime};
    }
}

} // namespace Pelmar
