/*
 * Drives the current experience from popups, the menu and the timeline controls. Whatever covers
 * the experience pauses it, and closing that cover resumes it, so a new overlay has to be counted
 * in `IsExperienceCovered`. The calls look up the current experience each time and do nothing when
 * there is none.
 */
#include "core/records/Config.h"
#include "shell/app/MobileApp.h"
#include "shell/app/PanelRefs.h"
#include "shell/experience/Experience.h"
#include "shell/experience/Node_Character.h"

using namespace Vantel;

namespace Pelmar {

void MobileApp::PauseExperience(bool report) {
    if (const Handle<Experience> experience = CurrentExperience()) experience->Pause(report);
}

void MobileApp::ResumeExperience(bool report) {
    if (const Handle<Experience> experience = CurrentExperience()) experience->Play(-1, report, false);
}

void MobileApp::ExperienceEvt_Complete(const Handle<Experience>& experience) {
    // One that the user has just left plays on through the fade, and may end there.
    if (experience != CurrentExperience()) return;
    PlaySound(SFX::UI_Banner_Positive);
    ShowPopup(true, PopupContent::EndExperience);
}

void MobileApp::ExperienceEvt_TappedCharacter(const Handle<Node_Character>& character, bool selected) {
    PlaySound(SFX::POV_Switch);
    // Set before the banner starts, since `ShowBanner` loads its content at once when no banner is
    // up.
    _panelRefs->Banners().SetSelectedCharacter(selected ? character->Name() : "character-selected-spectator");
    // `ShowBanner` drops a content equal to the one showing. Tapping a second character while the
    // first one's banner is up would then change nothing, so that banner is replaced.
    if (IsBannerEnabled() && BannerContent() == BannerContent::SelectedCharacter) {
        OverrideBanner(BannerContent::SelectedCharacter);
    } else {
        StartRoutine(ShowBanner(BannerContent::SelectedCharacter));
    }

    if (selected) {
        AnalyticsEvt_Action(Config::Analytics_SelectedCharacter, CurrentExperienceName(), true, character->Name());
    } else {
        AnalyticsEvt_Action(Config::Analytics_SelectedSpectator, CurrentExperienceName(), true);
    }
}

bool MobileApp::IsExperienceCovered() const {
    // The connect screen counts as a cover only until a wearable is connected.
    return IsPopupEnabled() || IsHamnavVisible() || IsCollectionTrayVisible() || IsBtsOpen() || IsForegroundUp() ||
           (IsTonvoConnectVisible() && !IsTonvoConnected());
}

void MobileApp::ToggleHamnav() {
    // An open menu is itself a cover, so the visibility test comes first. Opening over something
    // else is refused, while closing goes through.
    if (!IsHamnavVisible() && IsExperienceCovered()) return;
    SetIsHamnavVisible(!IsHamnavVisible());
    if (IsHamnavVisible()) {
        PauseExperience();
    } else {
        ResumeExperience();
    }
}

void MobileApp::ButtonEvt_Hamnav_Instructions() {
    SetIsHamnavVisible(false);
    const bool is3DoF = _state == MobileAppState::Experience3DoF;
    // The experience is not resumed here. It stays paused behind the instructions, and
    // `CloseInstructions` sets it going again.
    ShowPopup(true, is3DoF ? PopupContent::Instructions3DoF : PopupContent::Instructions6DoF);
}

void MobileApp::ButtonEvt_Hamnav_Realign() {
    SetIsHamnavVisible(false);
    // Opening the menu paused the experience, and hiding it through the setter, unlike
    // `ToggleHamnav`, does not resume it.
    ResumeExperience();
    if (const Handle<Experience> experience = CurrentExperience()) experience->Realign();
}

void MobileApp::ButtonEvt_Hamnav_Timeline() {
    // Leaving for the timeline forgets the plane, as `ReturnToPreview` does.
    _foundPlane = false;
    SetIsHamnavVisible(false);
    SetNextState(MobileAppState::Timeline, TransitionStyle::FadeBlack);
}

void MobileApp::ToggleEvt_TimelineControls_PausePlay(bool paused) {
    if (paused) {
        PauseExperience();
    } else {
        ResumeExperience();
    }
}

void MobileApp::ToggleEvt_TimelineControls_Reset() {
    if (const Handle<Experience> experience = CurrentExperience()) experience->Reset();
}

void MobileApp::SliderEvt_TimelineControls_StartScrubbing() {
    if (const Handle<Experience> experience = CurrentExperience()) experience->StartScrub();
}

void MobileApp::SliderEvt_TimelineControls_Scrub(float t) {
    if (const Handle<Experience> experience = CurrentExperience()) experience->Scrub(t);
}

void MobileApp::SliderEvt_TimelineControls_StopScrubbing() {
    if (const Handle<Experience> experience = CurrentExperience()) experience->StopScrub();
}

} // namespace Pelmar
