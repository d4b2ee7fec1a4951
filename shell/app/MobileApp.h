#pragma once

#include <deque>
#include <optional>

#include "core/jobs/JobQueue.h"
#include "core/native/NativePermission.h"
#include "engine/scene/Template.h"
#include "engine/wearable/WearableControl.h"
#include "media/audio/SFX.h"
#include "shell/app/MobileAppProperties.h"
#include "shell/catalogue/ExperienceData.h"

namespace Vantel {
class CanvasGroup;
class WearableConnectPanel;
} // namespace Vantel

namespace Pelmar {

struct AnalyticsParameter;
struct PelmarCarousel_PrebuiltPageData;
class Experience;
class Node_Bts;
class Node_Character;
class PanelLoader_Experience;
class PanelRefs;
class TransitionController;

namespace UI {
struct PelmarCarousel_PageData;
}

namespace Services {
class AnalyticsService;
class ResourceService;
} // namespace Services

/// Runs the hub from its first frame to the close of the module.
///
/// It writes the parameters of its state graph, and `MobileAppStateBehaviour` tells it when a screen has been entered
/// and when a fade is over. One transition runs at a time. A flow that must not be seen queues its steps and shows the
/// foreground overlay: they run once that covers the screen, and it lifts when the last is done. Until then the user
/// can start nothing else.
///
/// Each group below has a source file of its own.
class MobileApp final : public MobileAppProperties {
public:
    static void Describe(Vantel::Type<MobileApp>& type);

    /// Empty outside the two experience screens.
    Vantel::Handle<Experience> CurrentExperience() const;
    /// The name of the record on a preview or experience screen; else empty.
    std::string CurrentExperienceName() const;

    using MobileAppProperties::SetAspectRatio;
    /// By the shape of the screen.
    void SetAspectRatio();
    void HandleExit();
    /// Starts the module's scenes afresh.
    void HandleReload();
    void ButtonEvt_Failure_Reload() { HandleReload(); }
    void ButtonEvt_Header_Exit() { HandleExit(); }

    // Transitions.

    /// Refused while a transition runs. After a fault in one, the hub is back where it was and the overlay lifts. In
    /// neither case is `onComplete` called.
    void SetNextState(MobileAppState nextState, Pelmar::TransitionStyle style, std::function<void()> onComplete = {});
    void OnStateEnter(MobileAppState newState);
    void OnStateExit(MobileAppState oldState);
    Vantel::Routine EndPanelTransition();
    void AddPreTransitionJobsToQueue(MobileAppState previousState, MobileAppState nextState);
    void AddPostTransitionJobsToQueue(MobileAppState previousState, MobileAppState nextState);
    void ReparentPanel(MobileAppState state, const Vantel::Handle<Vantel::Transform>& targetPanel, int siblingIndex);
    void ReparentBackground(Pelmar::Background background, const Vantel::Handle<Vantel::Transform>& targetContainer);
    void UpdateHeader(Pelmar::HeaderContent header);
    void ShowForeground(bool visible, Pelmar::Foreground content = Foreground::None);
    Vantel::Routine OnForegroundFadedIn();

    // The wearable.

    void CreateTonvoConnect();
    void ShowTonvoConnect(bool show);
    void DestroyTonvoConnect();
    void AccessApp();
    void TonvoEvt_Connected(const Vantel::WearableDevice& device);
    void TonvoEvt_Disconnected(const Vantel::WearableDevice& device);
    void TonvoEvt_ConnectionStatusChanged(Vantel::WearableStatus status,
                                          const std::optional<Vantel::WearableDevice>& device);
    void TonvoEvt_Input() { HandleBack(); }

    // Permissions.

    void ButtonEvt_Popup_Tonvo_Connect();
    void ButtonEvt_Preview_6DoF_Start();
    void ButtonEvt_Popup_CameraRequest() { RequestPermission(Native::PermissionTypes::Camera); }
    void ButtonEvt_Popup_LocationRequest() { RequestPermission(Native::PermissionTypes::FineLocation); }
    void ButtonEvt_Popup_Settings();
    void PermissionEvt_RequestCallback(Native::PermissionTypes type, Native::PermissionStatus status);

    // Popups and links.

    void ShowPopup(bool visible, Pelmar::PopupContent content = PopupContent::None);
    void HandlePopupClose();
    void ButtonEvt_Popup_Dismiss() { HandlePopupClose(); }
    void ButtonEvt_Popup_Timeline() { HandlePopupClose(); }
    void ButtonEvt_Popup_Replay();
    void Instructions3DoFEvt_BroughtToFront(const Vantel::Shared<UI::PelmarCarousel_PageData>& page);
    void Instructions6DoFEvt_BroughtToFront(const Vantel::Shared<UI::PelmarCarousel_PageData>& page);
    void PlayInstructionsAudio(const PelmarCarousel_PrebuiltPageData& page, SFX sfx);
    void OpenURL(const std::string& url);
    void ButtonEvt_Popup_Tonvo_Shop();
    void ButtonEvt_Popup_Tonvo_FAQ();
    void ButtonEvt_Hamnav_FAQ() { ButtonEvt_Popup_Tonvo_FAQ(); }
    void ButtonEvt_LinkPopup_OpenUrl();
    void ButtonEvt_LinkPopup_Dismiss() { SetIsLinkPopupEnabled(false); }

    // Navigation.

    /// Closes whatever lies on top, or else goes one screen back.
    void HandleBack();
    void ButtonEvt_Header_Back() { HandleBack(); }
    void ButtonEvt_Home_Ready();
    void ButtonEvt_Timeline_Experience(const Vantel::Shared<ExperienceData>& data);
    void ButtonEvt_Timeline_ExperienceLocked(const Vantel::Shared<ExperienceData>& data);

    // Starting an experience.

    void ButtonEvt_Preview_3DoF_Start();
    void Start6DoF();
    Vantel::Routine StartTrakvaneWrapper();
    void TrakvaneEvt_PlaneFound(const Vantel::Handle<Vantel::Transform>& plane);
    void TrakvaneEvt_InitError(int code, const std::string& message);
    void AnimEvt_FloorScanLooped();

    // Playback.

    void ExperienceEvt_Played(const Vantel::Handle<Experience>&) {}
    void ExperienceEvt_Paused(const Vantel::Handle<Experience>&) {}
    void ExperienceEvt_Reset(const Vantel::Handle<Experience>&) {}
    void ExperienceEvt_Complete(const Vantel::Handle<Experience>& experience);
    void ExperienceEvt_TappedCharacter(const Vantel::Handle<Node_Character>& character, bool selected);
    void ToggleHamnav();
    void ButtonEvt_Header_Hamnav() { ToggleHamnav(); }
    void ButtonEvt_Hamnav_Instructions();
    void ButtonEvt_Hamnav_Realign();
    void ButtonEvt_Hamnav_Timeline();
    void ToggleEvt_TimelineControls_PausePlay(bool paused);
    void ToggleEvt_TimelineControls_Reset();
    void SliderEvt_TimelineControls_StartScrubbing();
    void SliderEvt_TimelineControls_Scrub(float t);
    void SliderEvt_TimelineControls_StopScrubbing();

    // Behind-the-scenes nodes.

    void ExperienceEvt_CollectedBts(const Vantel::Handle<Node_Bts>& node, bool tapped);
    /// `tapped` tells the user's tap, which opens the player, from the timeline's own collecting.
    void HandleNodeCollection(const BtsData& btsData, PanelLoader_Experience& experiencePanel, bool tapped);
    void ShowBts(const BtsData& data);
    void HideBts();
    void ButtonEvt_Bts_Close();
    void ShowCollectionTray(bool show);
    void ButtonEvt_CollectionTray_Open() { ShowCollectionTray(true); }
    void ButtonEvt_CollectionTray_Close() { ShowCollectionTray(false); }
    void ButtonEvt_CollectionTray_Bts(const BtsData& data) { ShowBts(data); }

    // Banners.

    /// Ends when the banner has gone, or at once if it has to wait for another.
    Vantel::Routine ShowBanner(Pelmar::BannerContent content);
    void OverrideBanner(Pelmar::BannerContent newBanner);
    void ButtonEvt_Banner_Dismiss() { SetIsBannerEnabled(false); }

private:
    using Parameters = std::vector<AnalyticsParameter>;

    /// How long a popup, a banner or the node player takes to come or go, in seconds.
    static constexpr float OverlayFadeTime = 1.0f / 3;

    static void PlaySound(SFX sfx);

    void OnCreate() override;
    void OnStart() override { StartRoutine(Load()); }
    void OnStep() override;
    void OnDestroy() override { DestroyTonvoConnect(); }
    Vantel::Routine Load();
    void Subscribe();
    Vantel::Routine PlayingIntro();
    void OnStateUpdate();
    /// That of the 3DoF experience in its state, and that of the 6DoF one in any other.
    PanelLoader_Experience& ExperiencePanel() const;

    Vantel::Routine StartPanelTransition(MobileAppState state, MobileAppState nextState, Pelmar::TransitionStyle style);
    void RequireSceneMappings(MobileAppState state, MobileAppState nextState, Pelmar::TransitionStyle style) const;
    void BeginFade(MobileAppState state, MobileAppState nextState, Pelmar::TransitionStyle style);
    void PutFadedObjectsBack();
    void AbandonTransition();
    /// Ends when the transition has.
    Vantel::Routine MovingTo(MobileAppState nextState);
    bool IsForegroundUp() const;
    bool IsBusy() const { return IsInTransition() || IsForegroundUp(); }
    /// From the tap that asks for it: the player takes a while to build before it shows.
    bool IsBtsOpen() const { return IsBtsVisible() || _showingBts.IsRunning(); }
    /// Whatever lies over the experience holds it paused, and only the last of them to go may resume it. The menu
    /// and the tray open only where none of these is up or coming, so that no two of them hold one pause.
    bool IsExperienceCovered() const;

    bool UsesTonvoConnect() const;
    Vantel::Routine LeavingTonvoConnect(bool toHome);
    void CancelTonvoTimeout();
    void HandleTonvoTimeout();

    void RequestPermission(Native::PermissionTypes type);
    void ContinueOnceGranted(void (MobileApp::*continuation)());
    void PollDisabledPermission(Native::PermissionTypes type, Pelmar::PopupContent popup,
                                void (MobileApp::*continuation)());
    void RunPermissionReplies();

    void CloseInstructions(bool is3DoF);
    void OfferLink(std::string key);

    void LeaveScreen();
    void ReturnToPreview();

    Vantel::Routine Entering3DoF();
    Vantel::Routine EnteringFloorScan();
    Vantel::Routine Entering6DoF();
    Vantel::Routine BeginningExperience(bool ranBefore, Pelmar::PopupContent instructions);
    void CheckScanTimeout();
    void StopTracking();

    // These do nothing without a current experience.
    void PauseExperience(bool report = true);
    void ResumeExperience(bool report = true);

    Vantel::Routine ShowingBts(BtsData data);

    // Analytics.
    void AnalyticsEvt_State(const std::string& page);
    void AnalyticsEvt_State(const std::string& page, const std::string& scene, bool is3DoF);
    void AnalyticsEvt_State(const std::string& page, const std::string& scene, bool is3DoF,
                            const std::string& btsContentName);
    void AnalyticsEvt_Action(const std::string& action);
    void AnalyticsEvt_Action(const std::string& action, const std::string& scene, bool is3DoF);
    void AnalyticsEvt_Action(const std::string& action, const std::string& scene, bool is3DoF, bool isBts);
    void AnalyticsEvt_Action(const std::string& action, const std::string& scene, bool is3DoF, bool isBts,
                             const std::string& btsContentName);
    void AnalyticsEvt_Action(const std::string& action, const std::string& scene, bool is3DoF,
                             const std::string& character);
    void SendState(const std::string& page, Parameters details);
    void SendAction(const std::string& action, Parameters details);
    void ReportStateEntered();
    void ReportScreenPage();
    void ReportPopupShown();
    void ReportPopupHidden();
    void ReportTrayPage();
    void ReportBtsPage(const BtsData& node);
    void ReportBtsAction(const std::string& action, const BtsData& node);
    void CheckExperienceCompletion();
    void CheckBtsCompletion();

    Vantel::Handle<PanelRefs> _panelRefs;
    Vantel::Handle<TransitionController> _transitionController;
    Vantel::Handle<Vantel::Transform> _world; ///< Takes the rotation of the floor that was found.
    Vantel::Handle<Services::ResourceService> _resourceService;

    MobileAppState _previousState = MobileAppState::None;
    MobileAppState _state = MobileAppState::None; ///< `Transition` from a request until the graph enters the screen.
    MobileAppState _nextState = MobileAppState::None;
    float _timeInState = 0;
    Pelmar::Background _nextBackground = Background::None;
    std::function<void()> _onTransitionComplete;
    Vantel::Shared<Utils::JobQueue> _transitionJobQueue;
    Vantel::Shared<Utils::JobQueue> _foregroundJobQueue;

    Vantel::Shared<Vantel::Template> _tonvoConnectTemplate;
    Vantel::Handle<Vantel::SceneObject> _tonvoConnect;
    Vantel::Handle<Vantel::CanvasGroup> _tonvoConnectGroup;
    Vantel::Handle<Vantel::WearableConnectPanel> _tonvoConnectPanel;
    bool _tonvoConnectInEditor = false;
    float _tonvoConnectAlpha = 0; ///< Driven by the state graph.
    float _tonvoConnectTimeout = 20;
    Vantel::Shared<Utils::JobQueue> _tonvoConnectQueue;
    Vantel::RoutineHandle _leavingTonvoConnect;

    /// Holds the one thing to do once the permission that was asked for is granted.
    Vantel::Shared<Utils::JobQueue> _permissionSuccessQueue;
    std::string _linkToOpen; ///< A localisation key.

    bool _foundPlane = false;
    bool _trakvaneInitError = false;

    /// What follows the closing of the node player.
    Vantel::Shared<Utils::JobQueue> _btsCollectionQueue;
    Vantel::RoutineHandle _showingBts;
    std::deque<Pelmar::BannerContent> _bannerQueue;

    Vantel::Handle<Services::AnalyticsService> _analytics;
    std::string _latestReportedState = "hub";
    std::string _previousReportedState = "hub";
    // Whether the completion has been reported.
    bool _experienceComplete = false;
    bool _btsComplete = false;
};

} // namespace Pelmar
