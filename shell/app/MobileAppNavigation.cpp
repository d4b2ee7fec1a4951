/*
 * Decides where going back leads and which screen follows a choice on the home screen or the
 * timeline. Back first deals with whatever lies over the screen, and with nothing there it leaves
 * the screen according to `_state`. Preview panels get their data before the transition to them is
 * requested.
 */
#include "shell/app/MobileApp.h"
#include "shell/app/PanelRefs.h"

using namespace Vantel;

namespace Pelmar {

void MobileApp::HandleBack() {
    if (IsTonvoConnectVisible()) return HandleExit();
    // Back is swallowed while the foreground is up, before the popup or anything below it is
    // tried.
    if (IsForegroundUp()) return;
    if (IsPopupEnabled()) return HandlePopupClose();
    if (IsHamnavVisible()) return ToggleHamnav();
    if (IsCollectionTrayVisible()) return ShowCollectionTray(false);
    if (IsBtsOpen()) return ButtonEvt_Bts_Close();
    LeaveScreen();
}

void MobileApp::LeaveScreen() {
    using enum MobileAppState;
    switch (_state) {
        case Failure:
        case Home: return HandleExit();
        case Timeline: return SetNextState(Home, TransitionStyle::FadeRight);
        case Preview3DoF:
        case Preview6DoF: return SetNextState(Timeline, TransitionStyle::FadeRight);
        case Experience3DoF:
        case ScanningFloor:
        case Experience6DoF: return ReturnToPreview();
        // States without a case ignore back.
        default: return;
    }
}

void MobileApp::ReturnToPreview() {
    const bool is3DoF = _state == MobileAppState::Experience3DoF;
    // Cleared so that the next 6DoF start does not inherit the plane of this one.
    _foundPlane = false;
    (is3DoF ? _panelRefs->Preview3DoF() : _panelRefs->Preview6DoF()).AssignData(ExperiencePanel().Data);
    SetNextState(is3DoF ? MobileAppState::Preview3DoF : MobileAppState::Preview6DoF, TransitionStyle::FadeRight);
}

void MobileApp::ButtonEvt_Home_Ready() {
    SetNextState(MobileAppState::Timeline, TransitionStyle::FadeLeft);
}

void MobileApp::ButtonEvt_Timeline_Experience(const Shared<ExperienceData>& data) {
    const bool is6DoF = data->Type == ExperienceType::SixDoF;
    // Types other than 3DoF and 6DoF are refused here, so below, not 6DoF means 3DoF.
    if (IsBusy() || data->Experience.empty() || (!is6DoF && data->Type != ExperienceType::ThreeDoF)) return;

    SetIs6DoFMenu(is6DoF);
    (is6DoF ? _panelRefs->Preview6DoF() : _panelRefs->Preview3DoF()).AssignData(data);
    SetNextState(is6DoF ? MobileAppState::Preview6DoF : MobileAppState::Preview3DoF, TransitionStyle::FadeLeft);
}

void MobileApp::ButtonEvt_Timeline_ExperienceLocked(const Shared<ExperienceData>& data) {
    // The requirement is set first because `ShowBanner` loads the banner as soon as it starts, if
    // none is up.
    _panelRefs->Banners().SetUnlockRequirement(data->RequiredNodesToUnlock);
    StartRoutine(ShowBanner(BannerContent::ContentLocked));
}

} // namespace Pelmar
