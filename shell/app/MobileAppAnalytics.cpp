/*
 * Turns what happens in the hub into two kinds of analytics event, pages and actions. The
 * overloads assemble parameters; `SendState` and `SendAction` put the common ones in front and
 * pass the list to the service. `SendState` also remembers the last two pages, which gives a page
 * event its predecessor and lets a closing popup report the page beneath it again. The two
 * completion checks are polled from the frame step, each with a flag against repeated reports.
 * `Load` must have set `_analytics` before anything is sent.
 */
#include "bridge/analytics/AnalyticsParameter.h"
#include "bridge/analytics/AnalyticsService.h"
#include "core/records/Config.h"
#include "shell/app/MobileApp.h"
#include "shell/app/PanelRefs.h"
#include "shell/catalogue/ResourceService.h"
#include "shell/experience/Experience.h"

using namespace Vantel;
using namespace Pelmar::Config;

namespace Pelmar {

void MobileApp::AnalyticsEvt_State(const std::string& page) {
    SendState(page, {});
}

void MobileApp::AnalyticsEvt_State(const std::string& page, const std::string& scene, bool is3DoF) {
    SendState(page, {AnalyticsParameter_SceneName(scene), AnalyticsParameter_SceneType(is3DoF)});
}

void MobileApp::AnalyticsEvt_State(const std::string& page, const std::string& scene, bool is3DoF,
                                   const std::string& btsContentName) {
    SendState(page, {AnalyticsParameter_SceneName(scene), AnalyticsParameter_SceneType(is3DoF),
                     AnalyticsParameter_BtsContentName(btsContentName)});
}

void MobileApp::AnalyticsEvt_Action(const std::string& action) {
    SendAction(action, {});
}

void MobileApp::AnalyticsEvt_Action(const std::string& action, const std::string& scene, bool is3DoF) {
    SendAction(action, {AnalyticsParameter_SceneName(scene), AnalyticsParameter_SceneType(is3DoF)});
}

// A string literal as the fourth argument would pick this overload, not the one taking a
// character, since the standard conversion from pointer to `bool` ranks above the one to
// `std::string`. Pass a `std::string` there.
void MobileApp::AnalyticsEvt_Action(const std::string& action, const std::string& scene, bool is3DoF, bool isBts) {
    SendAction(action, {AnalyticsParameter_SceneName(scene), AnalyticsParameter_SceneType(is3DoF),
                        AnalyticsParameter_IsBTS(isBts)});
}

void MobileApp::AnalyticsEvt_Action(const std::string& action, const std::string& scene, bool is3DoF, bool isBts,
                                    const std::string& btsContentName) {
    SendAction(action, {AnalyticsParameter_SceneName(scene), AnalyticsParameter_SceneType(is3DoF),
                        AnalyticsParameter_IsBTS(isBts), AnalyticsParameter_BtsContentName(btsContentName)});
}

void MobileApp::AnalyticsEvt_Action(const std::string& action, const std::string& scene, bool is3DoF,
                                    const std::string& character) {
    SendAction(action, {AnalyticsParameter_SceneName(scene), AnalyticsParameter_SceneType(is3DoF),
                        AnalyticsParameter_Character(character)});
}

void MobileApp::SendState(const std::string& page, Parameters details) {
    details.insert(details.begin(),
                   {AnalyticsParameter_PageName(page), AnalyticsParameter_PreviousPageName(_latestReportedState)});
    _analytics->Event(Analytics_TrackState, details);
    // Must follow the building of the parameters, which name the old page as predecessor. `page`
    // may refer to `_previousReportedState` itself: `exchange` copies it into
    // `_latestReportedState` before the outer assignment overwrites it. With previous A and latest
    // B, sending A leaves latest A and previous B.
    _previousReportedState = std::exchange(_latestReportedState, page);
}

void MobileApp::SendAction(const std::string& action, Parameters details) {
    details.insert(details.begin(), {AnalyticsParameter_Action(action), AnalyticsParameter_Tonvo()});
    _analytics->Event(Analytics_TrackAction, details);
}

void MobileApp::ReportStateEntered() {
    if (CurrentExperience()) {
        // Cleared on entry, so that a further visit to an experience screen can report completion
        // again.
        _experienceComplete = false;
        AnalyticsEvt_Action(Analytics_ContentStarted, CurrentExperienceName(), _state == MobileAppState::Experience3DoF,
                            false);
    }
    ReportScreenPage();
}

void MobileApp::ReportScreenPage() {
    const std::string scene = CurrentExperienceName();
    switch (_state) {
        case MobileAppState::Failure: return AnalyticsEvt_State(Analytics_CriticalFail);
        case MobileAppState::Home: return AnalyticsEvt_State(Analytics_Home);
        case MobileAppState::Timeline: return AnalyticsEvt_State(Analytics_Timeline);
        case MobileAppState::Preview3DoF: return AnalyticsEvt_State(Analytics_Preview3DoF, scene, true);
        case MobileAppState::Preview6DoF: return AnalyticsEvt_State(Analytics_Preview6DoF, scene, false);
        case MobileAppState::Experience3DoF: return AnalyticsEvt_State(Analytics_Experience3DoF, scene, true);
        case MobileAppState::Experience6DoF: return AnalyticsEvt_State(Analytics_Experience6DoF, scene, false);
        default: return;
    }
}

void MobileApp::ReportPopupShown() {
    switch (PopupContent()) {
        case PopupContent::TrakvaneInitError: return AnalyticsEvt_State(Analytics_TrakvaneFail);
        case PopupContent::TrakvaneScanError: return AnalyticsEvt_State(Analytics_ScanFail);
        case PopupContent::TonvoConnectionFailed: return AnalyticsEvt_State(Analytics_TonvoConnect);
        default: return;
    }
}

void MobileApp::ReportPopupHidden() {
    if (PopupContent() == PopupContent::TrakvaneInitError) {
        return AnalyticsEvt_State(Analytics_Preview6DoF, CurrentExperienceName(), false);
    }
    // Closing any other popup reports nothing, and neither does closing this one on the load
    // screen.
    if (PopupContent() != PopupContent::TonvoConnectionFailed || _state == MobileAppState::Load) return;

    // The player is asked before the tray because it can be opened from there; with both visible,
    // the player's page is the one reported.
    if (IsBtsVisible()) return ReportBtsPage(_panelRefs->Bts().Data.value());
    if (IsCollectionTrayVisible()) return ReportTrayPage();
    if (!CurrentExperienceName().empty()) return ReportScreenPage();
    // Home and timeline have no experience name and end up here. If the timeline was reported and
    // then the popup, the previous page is the timeline, and it is sent again.
    AnalyticsEvt_State(_previousReportedState);
}

void MobileApp::ReportTrayPage() {
    const std::string scene = CurrentExperienceName();
    if (scene.empty()) return AnalyticsEvt_State(Analytics_CollectionTray);
    AnalyticsEvt_State(Analytics_CollectionTray, scene, _state == MobileAppState::Experience3DoF);
}

void MobileApp::ReportBtsPage(const BtsData& node) {
    // Scene and type come from the experience that owns the node, not from `_state`, since a node
    // can be opened from the tray outside an experience. Without an owner nothing is sent.
    if (const Shared<ExperienceData> owner = _resourceService->GetBtsNodeExperience(node)) {
        AnalyticsEvt_State(Analytics_BTS, owner->Name(), owner->Type == ExperienceType::ThreeDoF, node.Tag);
    }
}

void MobileApp::ReportBtsAction(const std::string& action, const BtsData& node) {
    if (const Shared<ExperienceData> owner = _resourceService->GetBtsNodeExperience(node)) {
        AnalyticsEvt_Action(action, owner->Name(), owner->Type == ExperienceType::ThreeDoF, true, node.Tag);
    }
}

void MobileApp::CheckExperienceCompletion() {
    const Handle<Experience> experience = CurrentExperience();
    // The handle is tested before `Time01` is read. Progress has to exceed the requirement;
    // reaching it exactly is not enough.
    if (_experienceComplete || !experience || experience->Time01() <= Analytics_ContentCompletionRequirement) return;
    _experienceComplete = true;
    AnalyticsEvt_Action(Analytics_ContentComplete, CurrentExperienceName(), _state == MobileAppState::Experience3DoF,
                        false);
}

void MobileApp::CheckBtsCompletion() {
    const Panel_Bts& player = _panelRefs->Bts();
    if (_btsComplete || !IsBtsVisible() || player.Time01() <= Analytics_ContentCompletionRequirement) return;
    // Set even if the node has no owner and nothing is sent, so the lookup is not repeated every
    // frame.
    _btsComplete = true;
    ReportBtsAction(Analytics_ContentComplete, player.Data.value());
}

} // namespace Pelmar
