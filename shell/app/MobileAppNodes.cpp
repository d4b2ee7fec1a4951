#include "core/records/Config.h"
#include "shell/app/MobileApp.h"
#include "shell/app/PanelRefs.h"
#include "shell/catalogue/ResourceService.h"
#include "shell/experience/Node_Bts.h"

using namespace Vantel;

namespace Pelmar {

void MobileApp::ExperienceEvt_CollectedBts(const Handle<Node_Bts>& node, bool tapped) {
    // An experience that is fading out may still collect a node, when the state is already the next screen's.
    const bool is3DoF = _state == MobileAppState::Experience3DoF ||
                        (IsInTransition() && _previousState == MobileAppState::Experience3DoF);
    HandleNodeCollection(node->Data(), is3DoF ? _panelRefs->Experience3DoF() : _panelRefs->Experience6DoF(), tapped);
}

void MobileApp::HandleNodeCollection(const BtsData& btsData, PanelLoader_Experience& experiencePanel, bool tapped) {
    PlaySound(SFX::UI_Banner_Positive);
    const Shared<ExperienceData> next = _resourceService->GetNextExperienceUnlock();
    _resourceService->CollectNode(btsData);
    const bool unlocked = next && _resourceService->GetTotalNodesCollected() == next->RequiredNodesToUnlock;
    experiencePanel.UpdateNodeCounter();

    _btsCollectionQueue->Clear();
    if (tapped) _btsCollectionQueue->AddJobs(_panelRefs->Bts().Hide());

    // The queue only starts a banner. Were it to wait for one, it would hold up the closing of the next player.
    const Shared<ExperienceData> record = experiencePanel.Data;
    if (unlocked) {
        _btsCollectionQueue->AddJobs(WhileAlive([this, next] {
            _panelRefs->Banners().SetUnlockedExperience(next->BtsCollectionTrayTitle);
            StartRoutine(ShowBanner(BannerContent::ContentUnlocked));
        }));
    } else if (record && _resourceService->CollectedAllNodesInExperience(record)) {
        _btsCollectionQueue->AddJobs(WhileAlive([this, record] {
            _panelRefs->Banners().SetCompletedExperience(record->BtsCollectionTrayTitle);
            StartRoutine(ShowBanner(BannerContent::CollectedAllBts));
        }));
        AnalyticsEvt_Action(Config::Analytics_CollectedAllBts, record->Name(),
                            record->Type == ExperienceType::ThreeDoF);
    }

    if (tapped) {
        ShowBts(btsData);
    } else {
        _btsCollectionQueue->RunJobs();
    }
}

void MobileApp::ShowBts(const BtsData& data) {
    // What is left of the last opening waits for the close of this one.
    _showingBts.Stop();
    _btsCollectionQueue->Stop();

    _btsComplete = false;
    ReportBtsAction(Config::Analytics_ContentStarted, data);
    ReportBtsPage(data);
    _showingBts = StartRoutine(ShowingBts(data));
}

Routine MobileApp::ShowingBts(BtsData data) {
    bool built = false;
    co_await _panelRefs->Bts().Show(data, CurrentExperience(), [&built] { built = true; });
    if (!built) co_return HideBts();

    SetIsBtsVisible(true);
    co_await Seconds{OverlayFadeTime};
    _panelRefs->Bts().Play(WhileAlive([this] { ButtonEvt_Bts_Close(); }));
}

void MobileApp::ButtonEvt_Bts_Close() {
    _btsCollectionQueue->AddJobs(_panelRefs->Bts().Hide());
    HideBts();
}

void MobileApp::HideBts() {
    _showingBts.Stop();
    SetIsBtsVisible(false);
    _btsCollectionQueue->RunJobs();
    // The player resumes what it paused; something else that lies over the experience still holds it.
    if (IsExperienceCovered()) PauseExperience(false);

    if (IsCollectionTrayVisible()) {
        ReportTrayPage();
    } else if (CurrentExperience()) {
        ReportScreenPage();
    }
}

void MobileApp::ShowCollectionTray(bool show) {
    if (show && IsExperienceCovered()) return;
    SetIsCollectionTrayVisible(show);
    if (show) {
        _panelRefs->CollectionTray().UpdateVisibleNodes(CurrentExperience() ? ExperiencePanel().Data : nullptr);
        PauseExperience();
        ReportTrayPage();
    } else {
        // The back key closes the tray even behind the player, and the experience then has that to wait for.
        if (IsBtsVisible()) {
            _btsCollectionQueue->AddJobs(WhileAlive([this] { ResumeExperience(); }));
        } else {
            ResumeExperience();
        }
        if (CurrentExperience() || _state == MobileAppState::Timeline) ReportScreenPage();
    }
}

} // namespace Pelmar
